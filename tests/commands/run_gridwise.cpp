#include "commands/run_gridwise.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/temp_directory.h"

namespace gw::test {
namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

CommandOutcome RunGridwise(const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::string>& env) {
  const char* binary = std::getenv("GRIDWISE_BINARY");
  if (binary == nullptr) throw std::runtime_error("GRIDWISE_BINARY is not set");
  // The outputs live apart from the directory under test, which must hold only what gridwise made.
  std::string pattern = (std::filesystem::temp_directory_path() / "gw-run-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the outputs");
  const std::filesystem::path io(pattern);
  WriteBytes(io / "in", input);
  std::string command = "env -u GRIDWISE_CLUE_LEVEL";
  for (const std::string& setting : env) command += " " + Quoted(setting);
  command += " " + Quoted(binary);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " < " + Quoted((io / "in").string()) + " > " + Quoted((io / "out").string()) + " 2> " +
             Quoted((io / "err").string());
  const int status = std::system(command.c_str());
  CommandOutcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(io / "out"), ReadBytes(io / "err")};
  std::filesystem::remove_all(io);
  return outcome;
}

}  // namespace gw::test
