#include <vector>

#include "base/toolkit/utilities.h"
#include "commands/command_line.h"
#include "commands/logic_clues.h"
#include "commands/new_command.h"

namespace gw {
namespace {

// A whole number of one or two digits, as a grid side is typed.
bool ParseSide(const std::string& text, int& side) {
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

// Reads one option of the command into request, or says the problem.
Status TakeOption(const OptionWord& option, const std::string& word, ArgumentWalk& walk, NewRequest& request,
                  bool& titled) {
  if (option.name == "--force" && ArgumentWalk::IsFlag(option)) {
    request.force = true;
    return {};
  }
  std::string value;
  if (option.name == "--title") {
    titled = walk.ValueOf(option, request.title);
    if (!titled) return Failure{"--title takes the title"};
    return {};
  }
  if (option.name == "--size" || option.name == "--fit" || option.name == "--effort") {
    const bool given = walk.ValueOf(option, value);
    if (!given) value.clear();
    const auto take = option.name == "--size"  ? TakeSizeOption
                      : option.name == "--fit" ? TakeFitOption
                                               : TakeEffortOption;
    return take(value, request.layout);
  }
  if (option.name == "--logic") {
    if (walk.ValueOf(option, value) && (request.logic = LevelNamed(value))) return {};
    return Failure{LogicLevelProblem};
  }
  if (option.name == "--suggest-clues") {
    if (walk.ValueOf(option, value) && ParseClueLevel(value, request.suggestLevel)) return {};
    return Failure{"--suggest-clues takes 1, 2 or 3"};
  }
  return Failure{"unknown option " + word};
}

}  // namespace

bool ParseGridSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
  if (w < MinGridSize || w > MaxGridWidth || h < MinGridSize || h > MaxGridHeight) return false;
  width = w;
  height = h;
  return true;
}

Outcome<NewRequest> ParseNewArguments(const Arguments& args) {
  NewRequest request;
  bool titled = false;
  std::vector<std::string> operands;
  ArgumentWalk walk(args);
  std::string word;
  std::optional<OptionWord> option;
  while (walk.Next(word, option)) {
    if (!option) {
      operands.push_back(word);
    } else if (const Status taken = TakeOption(*option, word, walk, request, titled); !taken.ok()) {
      return Failure{taken.message()};
    }
  }
  if (operands.size() != 2) {
    return Failure{operands.size() < 2 ? "a NAME and a LIST are needed" : "one NAME and one LIST only"};
  }
  if (!titled) {
    return Failure{"--title is needed"};
  }
  if (!IsPuzzleName(operands[0])) {
    return Failure{"NAME is the puzzle's name, without a full stop or a folder, and not QUIT: " + operands[0]};
  }
  request.name = operands[0];
  request.list = operands[1];
  return request;
}

}  // namespace gw
