// Placeholder until the ipuz export is built.
#include "export/ipuz.h"

namespace gw {

nlohmann::json IpuzDocument(const PageModel&, bool) { return nlohmann::json::object(); }

}  // namespace gw
