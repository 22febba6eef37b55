// Where a command's output goes: a file, written as Save writes it, or standard output.
#pragma once

#include <string>

namespace gw {

// Writes bytes to the file output, replacing it whole, or to standard output for "-".
// Empty on success, else one line for the user; a failed write leaves no file behind.
std::string WriteCommandOutput(const std::string& output, const std::string& bytes);

// One line on standard error, after the program's name.
void TellError(const std::string& line);

}  // namespace gw
