#include <cstdio>

#include "commands/commands.h"

namespace gw {

int RunNewCommand(const Arguments&) {
  std::fputs("gridwise: new is not built yet\n", stderr);
  return 1;
}

}  // namespace gw
