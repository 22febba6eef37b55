#include "engines/export/html_page.h"

#include "base/toolkit/utilities.h"
#include "engines/export/ipuz.h"
#include "engines/export/web_page_parts.h"

namespace gw {
namespace {

// JSON that can stand inside a <script> element: no puzzle text may close the element or
// start markup, so <, > and & are written as the JSON escapes that mean the same characters.
std::string ScriptSafeJson(const nlohmann::json& doc) {
  const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return ReplaceChars(text, {{'<', "\\u003c"}, {'>', "\\u003e"}, {'&', "\\u0026"}});
}

}  // namespace

// The page's script sets every text as plain text, so it gets the teacher's text as typed,
// not as HTML.
std::string HtmlPage(const PageModel& model, bool withSolution) {
  nlohmann::json doc = IpuzDocument(model, withSolution, IpuzText::Plain);
  // The puzzle's column and row of the first square, for a grid cut to its used squares.
  doc["origin"] = {{"col", model.left}, {"row", model.top}};
  return web::PageBeforeData + ScriptSafeJson(doc) + web::PageAfterData;
}

}  // namespace gw
