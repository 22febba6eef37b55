#include "engines/export/ipuz.h"

#include <algorithm>
#include <string>

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"

namespace gw {
namespace {

using nlohmann::json;

const char* const Block = "#";

// Row by row, as ipuz lays out its grids; cell gives the value of one used square.
template <typename Cell>
json Rows(const PageModel& model, Cell cell) {
  json rows = json::array();
  for (int y = 1; y <= model.height; ++y) {
    json row = json::array();
    for (int x = 1; x <= model.width; ++x) {
      const PageSquare& square = model.At(x, y);
      row.push_back(square.used ? cell(square) : json(Block));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A teacher's text as the document writes it: as HTML, only the characters that would start
// markup or an entity are escaped; quotes and everything else stay as typed.
std::string DocumentText(const std::string& cp437, IpuzText form) {
  const std::string text = Cp437ToUtf8(cp437);
  if (form == IpuzText::Plain) return text;
  return ReplaceChars(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}});
}

json ClueList(std::vector<PageClue> clues, IpuzText form) {
  std::stable_sort(clues.begin(), clues.end(),
                   [](const PageClue& a, const PageClue& b) { return a.number < b.number; });
  json list = json::array();
  for (const PageClue& clue : clues) list.push_back(json::array({clue.number, DocumentText(clue.text, form)}));
  return list;
}

}  // namespace

json IpuzDocument(const PageModel& model, bool withSolution, IpuzText text) {
  // clang-format off
  json doc = {
      {"version", "http://ipuz.org/v2"},
      {"kind", json::array({"http://ipuz.org/crossword#1"})},
      {"title", DocumentText(model.title, text)},
      {"dimensions", {{"width", model.width}, {"height", model.height}}},
      {"block", Block},
      {"empty", 0},
      {"puzzle", Rows(model, [](const PageSquare& square) { return json(square.clueNo); })},
      {"clues", {{"Across", ClueList(model.across, text)}, {"Down", ClueList(model.down, text)}}},
  };
  // clang-format on
  if (withSolution) {
    doc["solution"] =
        Rows(model, [](const PageSquare& square) { return json(Cp437ToUtf8(std::string(1, square.character))); });
  }
  return doc;
}

}  // namespace gw
