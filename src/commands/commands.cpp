/*
 * Runs a command's body and turns an exception that leaves it into a message and status 1.
 */
#include "commands/commands.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "commands/command_line.h"

namespace gw {

int RunCaught(const char* name, CommandBody body, const Arguments& args) {
  try {
    const char* thrown = std::getenv("GRIDWISE_TEST_THROW");
    if (thrown != nullptr && std::strcmp(thrown, name) == 0) throw std::runtime_error("thrown for a test");
    return body(args);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  } catch (...) {
    return Fail("internal error: an exception of no known kind");
  }
}

}  // namespace gw
