/*
 * Sends a command's finished bytes to a file or to standard output, and gives back an empty text
 * or the reason for the failure.
 */
#include "commands/command_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/file_host.h"

namespace gw {
namespace {

std::string WriteStandardOutput(const std::string& bytes) {
  // Cleared so that an older error is not reported for this write; if none is set, EIO supplies
  // the words.
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (written && std::fflush(stdout) == 0) return "";
  return std::string("cannot write to standard output: ") + std::strerror(errno != 0 ? errno : EIO);
}

}  // namespace

std::string WriteCommandOutput(const std::string& output, const std::string& bytes) {
  if (output == "-") return WriteStandardOutput(bytes);
  return TryReplaceFile(output, bytes);
}

void TellError(const std::string& line) { std::fprintf(stderr, "gridwise: %s\n", line.c_str()); }

}  // namespace gw
