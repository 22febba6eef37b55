// What the commands share in reading their arguments and telling their outcome.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/toolkit/outcome.h"
#include "commands/commands.h"

namespace gw {

// One option as typed: --name, --name=value or -x. Empty for an operand: "-" (standard input)
// and every word after "--" are operands.
struct OptionWord {
  std::string name;
  std::optional<std::string> value;  // the part after '='
};
std::optional<OptionWord> ReadOption(const std::string& word);

// Walks the arguments, telling options from operands.
class ArgumentWalk {
 public:
  explicit ArgumentWalk(const Arguments& args) : args_(args) {}
  // The next word, with option set when it is an option; false when there are no more.
  bool Next(std::string& word, std::optional<OptionWord>& option);
  // The value of an option that takes one: after '=', else the next word. False when missing.
  bool ValueOf(const OptionWord& option, std::string& value);
  // The option was given without a value, as a flag must be.
  static bool IsFlag(const OptionWord& option) { return !option.value; }

 private:
  bool Done() const { return next_ >= args_.size(); }
  const Arguments& args_;
  std::size_t next_ = 0;
  bool operandsOnly_ = false;
};

// --help or -h among the options: the command then only shows its help.
bool AsksForHelp(const Arguments& args);
// The command's help on standard output; the exit status.
int PrintHelp(const std::string& text);

// A level of suggested clues as typed: 1, 2 or 3.
bool ParseClueLevel(const std::string& text, int& level);

// The one PUZZLE among the operands of a command that takes a single puzzle; or the usage error.
Outcome<std::string> TakeOnePuzzle(const std::vector<std::string>& operands);

// The text with control characters and escape sequences shown escaped (\x1B), so that a name
// or text given cannot drive the terminal it is shown on.
std::string Printable(const std::string& utf8);

// "gridwise: warning: message" on standard error, for what the user should know of a command
// that goes on; the message is UTF-8, as the terminal shows it, with its control characters
// escaped. Every command warning goes through here.
void Warn(const std::string& message);
// "gridwise: message" on standard error, in the same form, for a failure; returns 1. Every
// failure of the program outside its screens goes through here.
int Fail(const std::string& message);
// "gridwise: problem" (UTF-8) and the command's usage line on standard error; returns 2.
int UsageError(const std::string& problem, const std::string& usage);
// A line of code page 437 text as the user's terminal shows it (UTF-8), with its line end.
std::string OutputLine(const std::string& cp437Text);
// Output text on standard output; false when it cannot be written.
bool PrintOut(const std::string& text);
// The failure of PrintOut; returns 1.
int FailToPrint();

}  // namespace gw
