/*
 * Turns the arguments of gridwise new into a NewRequest, or into the one line that says what is
 * wrong. ReadArguments works through the NewOptions table, whose handlers all write into one
 * NewReading, and sets the operands aside; ParseNewArguments then checks the operand count, the
 * title and the name in that order and reports the first problem. ParseGridSize stands apart and
 * reads a typed grid size.
 */
#include <vector>

#include "base/toolkit/utilities.h"
#include "commands/command_line.h"
#include "commands/logic_clues.h"
#include "commands/new_command.h"

namespace gw {
namespace {

// A whole number of one or two digits, as a grid side is typed.
bool ParseSide(const std::string& text, int& side) {
  // The length and digit tests come first because std::stoi throws on text without a number or out
  // of range. "07" passes as 7; "007", "+7" and "" do not.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  side = std::stoi(text);
  return true;
}

// A puzzle name as Save takes it: something, with no full stop and no folder, and not QUIT,
// which Load and Save take as abandoning, so that such a file could never be loaded.
bool IsPuzzleName(const std::string& name) {
  return !name.empty() && name.find('.') == std::string::npos && name.find('/') == std::string::npos &&
         UpperCase(name) != "QUIT";
}

struct NewReading {
  NewRequest request;
  // Kept apart from the title's text, so an empty title given with --title still counts as given.
  bool titled = false;
};

const OptionRule<NewReading> NewOptions[] = {
    {"--force", OptionKind::Flag,
     [](NewReading& reading, const std::string&) {
       reading.request.force = true;
       return Status();
     }},
    {"--title", OptionKind::Value,
     [](NewReading& reading, const std::string& value) {
       reading.request.title = value;
       reading.titled = true;
       return Status();
     },
     [](const std::string&) { return std::string("--title takes the title"); }},
    {"--size", OptionKind::Value,
     [](NewReading& reading, const std::string& value) { return TakeSizeOption(value, reading.request.layout); }},
    {"--fit", OptionKind::Value,
     [](NewReading& reading, const std::string& value) { return TakeFitOption(value, reading.request.layout); }},
    {"--effort", OptionKind::Value,
     [](NewReading& reading, const std::string& value) { return TakeEffortOption(value, reading.request.layout); }},
    {"--logic", OptionKind::Value,
     [](NewReading& reading, const std::string& value) {
       // An unknown word leaves logic empty, and that emptiness is what the next line tests.
       reading.request.logic = LevelNamed(value);
       return reading.request.logic ? Status() : Failure{LogicLevelProblem};
     }},
    {"--suggest-clues", OptionKind::Value,
     [](NewReading& reading, const std::string& value) {
       return ParseClueLevel(value, reading.request.suggestLevel) ? Status()
                                                                  : Failure{"--suggest-clues takes 1, 2 or 3"};
     }},
};

}  // namespace

bool ParseGridSize(const std::string& text, int& width, int& height) {
  // Splits at the first x only: "24x14" gives "24" and "14", while "9x9x9" leaves "9x9" as the
  // height, which ParseSide refuses.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
  if (w < MinGridSize || w > MaxGridWidth || h < MinGridSize || h > MaxGridHeight) return false;
  // Set only once both sides are in range, so a refused text leaves the caller's values as they
  // were.
  width = w;
  height = h;
  return true;
}

Outcome<NewRequest> ParseNewArguments(const Arguments& args) {
  NewReading reading;
  std::vector<std::string> operands;
  if (const Status read = ReadArguments(args, NewOptions, reading, operands); !read.ok())
    return Failure{read.message()};
  if (operands.size() != 2) {
    return Failure{operands.size() < 2 ? "a NAME and a LIST are needed" : "one NAME and one LIST only"};
  }
  if (!reading.titled) {
    return Failure{"--title is needed"};
  }
  if (!IsPuzzleName(operands[0])) {
    return Failure{"NAME is the puzzle's name, without a full stop or a folder, and not QUIT: " + operands[0]};
  }
  reading.request.name = operands[0];
  reading.request.list = operands[1];
  return reading.request;
}

}  // namespace gw
