// The texts of --help and --version, and the usage line of a refused command line.
#pragma once

#include <string>

namespace gw {

std::string HelpText();
extern const char* const VersionText;
std::string UsageLine();

}  // namespace gw
