// Placeholder until the web page is built.
#include "export/html_page.h"

namespace gw {

std::string HtmlPage(const PageModel&, bool) { return {}; }

}  // namespace gw
