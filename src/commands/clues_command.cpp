#include <cstdio>

#include "commands/commands.h"

namespace gw {

int RunCluesCommand(const Arguments&) {
  std::fputs("gridwise: clues is not built yet\n", stderr);
  return 1;
}

}  // namespace gw
