#include <cstdio>

#include "commands/commands.h"

namespace gw {

int RunExportCommand(const Arguments&) {
  std::fputs("gridwise: export is not built yet\n", stderr);
  return 1;
}

}  // namespace gw
