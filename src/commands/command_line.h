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

// A flag stands alone and is never given a value ("--all=x" is unknown); a value comes after '='
// or as the next word.
enum class OptionKind { Flag, Value };

// An option of a command, a row of its table. Its take reads the option into the command's
// request (a flag's value is empty), or says the problem.
template <typename Request>
struct OptionRule {
  const char* name;  // --name or -x
  OptionKind kind;
  Status (*take)(Request& request, const std::string& value);
  // The problem when the value is missing; without it, take is given an empty value.
  std::string (*missing)(const std::string& name) = nullptr;
};

// The row for the option as typed: of its name, and given a value only where the row takes one.
template <typename Request, std::size_t N>
const OptionRule<Request>* RuleFor(const OptionRule<Request> (&rules)[N], const OptionWord& option) {
  for (const OptionRule<Request>& row : rules)
    if (option.name == row.name && (row.kind == OptionKind::Value || ArgumentWalk::IsFlag(option))) return &row;
  return nullptr;
}

// Reads the arguments into request by the command's table of options, in their order, gathering
// the operands for the command's own checks; stops at the first problem, "unknown option X" or
// the option's own, with request as far as it got.
template <typename Request, std::size_t N>
Status ReadArguments(const Arguments& args, const OptionRule<Request> (&rules)[N], Request& request,
                     std::vector<std::string>& operands) {
  ArgumentWalk walk(args);
  std::string word;
  std::optional<OptionWord> option;
  while (walk.Next(word, option)) {
    if (!option) {
      operands.push_back(word);
      continue;
    }
    const OptionRule<Request>* rule = RuleFor(rules, *option);
    if (rule == nullptr) return Failure{"unknown option " + word};
    std::string value;
    if (rule->kind == OptionKind::Value && !walk.ValueOf(*option, value) && rule->missing != nullptr)
      return Failure{rule->missing(rule->name)};
    if (Status taken = rule->take(request, value); !taken.ok()) return taken;
  }
  return {};
}

// The one PUZZLE among the operands of a command that takes a single puzzle; or the usage error.
Outcome<std::string> TakeOnePuzzle(const std::vector<std::string>& operands);

// The request of a command whose one operand is a PUZZLE (its member puzzle), read by its table of
// options; or the usage error.
template <typename Request, std::size_t N>
Outcome<Request> ReadPuzzleRequest(const Arguments& args, const OptionRule<Request> (&rules)[N]) {
  Request request;
  std::vector<std::string> operands;
  if (const Status read = ReadArguments(args, rules, request, operands); !read.ok()) return Failure{read.message()};
  const Outcome<std::string> one = TakeOnePuzzle(operands);
  if (!one.ok()) return Failure{one.message()};
  request.puzzle = *one;
  return request;
}

// --help or -h among the options: the command then only shows its help.
bool AsksForHelp(const Arguments& args);
// The command's help on standard output; the exit status.
int PrintHelp(const std::string& text);

// A level of suggested clues as typed: 1, 2 or 3.
bool ParseClueLevel(const std::string& text, int& level);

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
