#include "commands/commands.h"

#include <exception>

#include "base/toolkit/test_hooks.h"
#include "commands/command_line.h"

namespace gw {

int RunCaught(const char* name, CommandBody body, const Arguments& args) {
  try {
    ThrowForTests(name);
    return body(args);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  } catch (...) {
    return Fail("internal error: an exception of no known kind");
  }
}

}  // namespace gw
