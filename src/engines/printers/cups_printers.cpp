// The CUPS destinations, as lpstat lists them.
#include <algorithm>
#include <sstream>

#include "engines/printers/printer.h"

namespace gw {
namespace {

// lpstat answers at once from a running scheduler; one that hangs is taken as none.
constexpr std::chrono::seconds AskLimit{5};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The name after the last ": " of "system default destination: NAME"; empty for none.
std::string DefaultDestination() {
  const std::optional<std::string> said = ProgramOutput({"lpstat", "-d"}, AskLimit);
  if (!said) return "";
  const std::string line = said->substr(0, said->find('\n'));
  const std::size_t colon = line.rfind(": ");
  return colon == std::string::npos ? "" : line.substr(colon + 2);
}

}  // namespace

std::vector<std::string> CupsPrinters() {
  const std::optional<std::string> said = ProgramOutput({"lpstat", "-e"}, AskLimit);
  if (!said) return {};
  std::vector<std::string> names;
  for (const std::string& line : Lines(*said))
    if (line.find_first_of(" \t") == std::string::npos) names.push_back(line);
  const auto first = std::find(names.begin(), names.end(), DefaultDestination());
  if (first != names.end()) std::rotate(names.begin(), first, first + 1);
  return names;
}

}  // namespace gw
