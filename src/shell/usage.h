// The texts of --help and --version, and the usage line of a refused command line.
#pragma once

namespace gw {

extern const char* const HelpText;
extern const char* const VersionText;
extern const char* const UsageLine;

}  // namespace gw
