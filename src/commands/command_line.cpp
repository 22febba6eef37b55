#include "commands/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolkit/cp437.h"

namespace gw {

std::optional<OptionWord> ReadOption(const std::string& word) {
  if (word.size() < 2 || word[0] != '-') return std::nullopt;
  const std::size_t equals = word.find('=');
  if (word[1] != '-' || equals == std::string::npos) return OptionWord{word, std::nullopt};
  return OptionWord{word.substr(0, equals), word.substr(equals + 1)};
}

bool ArgumentWalk::Next(std::string& word, std::optional<OptionWord>& option) {
  if (Done()) return false;
  word = args_[next_++];
  option = operandsOnly_ ? std::nullopt : ReadOption(word);
  if (option && option->name == "--" && !option->value) {
    operandsOnly_ = true;
    return Next(word, option);
  }
  return true;
}

bool ArgumentWalk::ValueOf(const OptionWord& option, std::string& value) {
  if (option.value) {
    value = *option.value;
    return true;
  }
  if (Done()) return false;
  value = args_[next_++];
  return true;
}

bool AsksForHelp(const Arguments& args) {
  for (const std::string& word : args) {
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

int PrintHelp(const char* text) { return PrintOut(text) ? 0 : FailToPrint(); }

bool ParseClueLevel(const std::string& text, int& level) {
  if (text != "1" && text != "2" && text != "3") return false;
  level = text[0] - '0';
  return true;
}

void Warn(const std::string& message) { std::fprintf(stderr, "gridwise: %s\n", message.c_str()); }

int Fail(const std::string& message) {
  Warn(message);
  return 1;
}

int UsageError(const std::string& problem, const char* usage) {
  Warn(problem);
  std::fputs(usage, stderr);
  return 2;
}

std::string OutputLine(const std::string& cp437Text) { return Cp437ToUtf8(cp437Text) + "\n"; }

bool PrintOut(const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

int FailToPrint() { return Fail(std::string("cannot write standard output: ") + std::strerror(errno ? errno : EIO)); }

}  // namespace gw
