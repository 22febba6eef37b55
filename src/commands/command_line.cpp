/*
 * Splits the command line into options and operands and writes what the commands tell the user.
 * Next and ValueOf of ArgumentWalk move one shared position, so ValueOf belongs directly after the
 * Next that gave the option. Messages pass through Tell, which escapes control characters; usage
 * texts and PrintOut's text go out as they are. Fail gives exit status 1 and UsageError 2.
 */
#include "commands/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>

#include "base/toolkit/cp437.h"
#include "base/toolkit/system_error.h"

namespace gw {

std::optional<OptionWord> ReadOption(const std::string& word) {
  if (word.size() < 2 || word[0] != '-') return std::nullopt;
  const std::size_t equals = word.find('=');
  // Only a double dash splits at '=': "--level=2" gives "--level" and "2", while "-x=1" stays
  // whole as a name. "--all=" has an empty value, not a missing one, so it is no flag.
  if (word[1] != '-' || equals == std::string::npos) return OptionWord{word, std::nullopt};
  return OptionWord{word.substr(0, equals), word.substr(equals + 1)};
}

bool ArgumentWalk::Next(std::string& word, std::optional<OptionWord>& option) {
  if (Done()) return false;
  word = args_[next_++];
  option = operandsOnly_ ? std::nullopt : ReadOption(word);
  // The first bare "--" is skipped and the word after it returned, or false at the end. A second
  // "--" is an operand, since operandsOnly_ is then set.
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
  // Taken whatever it looks like: "--level --all" gives "--all" as the value.
  value = args_[next_++];
  return true;
}

bool ParseClueLevel(const std::string& text, int& level) {
  // The whole text is compared, so "01" and "2 " are refused; level then stays as it was.
  if (text != "1" && text != "2" && text != "3") return false;
  level = text[0] - '0';
  return true;
}

Outcome<std::string> TakeOnePuzzle(const std::vector<std::string>& operands) {
  if (operands.size() != 1) return Failure{operands.empty() ? "no puzzle given" : "one puzzle only"};
  return operands.front();
}

bool AsksForHelp(const Arguments& args) {
  ArgumentWalk walk(args);
  std::string word;
  std::optional<OptionWord> option;
  // Works without an option table, so --help counts even where another option's value is due, but
  // not after "--".
  while (walk.Next(word, option))
    if (option && (option->name == "--help" || option->name == "-h") && ArgumentWalk::IsFlag(*option)) return true;
  return false;
}

int PrintHelp(const std::string& text) { return PrintOut(text) ? 0 : FailToPrint(); }

namespace {

// The length of the UTF-8 character that starts at text[at], or 0 where none does.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // C0 and C1 could begin only overlong forms, and F5 and above would pass U+10FFFF, so they start
  // no character.
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
  return length;
}

std::string Escaped(unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

}  // namespace

std::string Printable(const std::string& utf8) {
  std::string shown;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = CharacterLength(utf8, at);
    // The test for length 0 comes first below: any other length vouches for the following bytes,
    // so utf8[at + 1] can be read after 0xC2.
    const auto byte = static_cast<unsigned char>(utf8[at]);
    // C0 controls, DEL, the C1 controls (U+0080 to U+009F) and bytes that are no UTF-8.
    const bool control =
        length == 0 || byte < 0x20 || byte == 0x7F || (byte == 0xC2 && static_cast<unsigned char>(utf8[at + 1]) < 0xA0);
    if (!control) {
      shown.append(utf8, at, length);
      at += length;
      continue;
    }
    // A control is escaped byte by byte, U+009B as \xC2\x9B. A byte that starts no character has
    // length 0 and counts as 1, or the loop would never move on.
    for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
      shown += Escaped(static_cast<unsigned char>(utf8[at + k]));
    at += std::max<std::size_t>(length, 1);
  }
  return shown;
}

namespace {

void Tell(const std::string& message) { std::fprintf(stderr, "gridwise: %s\n", Printable(message).c_str()); }

}  // namespace

void Warn(const std::string& message) { Tell("warning: " + message); }

int Fail(const std::string& message) {
  Tell(message);
  return 1;
}

int UsageError(const std::string& problem, const std::string& usage) {
  Tell(problem);
  std::fputs(usage.c_str(), stderr);
  return 2;
}

std::string OutputLine(const std::string& cp437Text) { return Cp437ToUtf8(cp437Text) + "\n"; }

bool PrintOut(const std::string& text) {
  // The flush is part of the test, since buffered text may meet a full disk only there.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

// Reads errno as PrintOut left it, so no other call that may change errno should come between.
int FailToPrint() { return Fail(std::string("cannot write standard output: ") + SystemErrorText(errno)); }

}  // namespace gw
