#include "files/system_shell.h"

namespace gw {

void SystemShell() {}

}  // namespace gw
