#include "commands/export_arguments.h"

#include <optional>
#include <vector>

#include "commands/command_line.h"
#include "engines/pages/text_wrap.h"

namespace gw {
namespace {

// The lines on export in the program's --help, right of their column of 24.
constexpr double SummaryWidth = 62;

std::string FormatBars() {
  return JoinedFormats([](const ExportFormat& format) { return std::string(format.name); }, "|", "|");
}

std::string Extensions(std::string (*word)(const ExportFormat&)) { return JoinedFormats(word, ", ", " or "); }

std::string DottedExtension(const ExportFormat& format) { return std::string(".") + format.extension; }

struct Reading {
  ParsedExport parsed;
  std::vector<std::string> operands;
  std::optional<std::string> format;  // as given to --format
};

// Takes one option into reading; false, with the problem, when it cannot.
bool TakeOption(const OptionWord& option, const std::string& word, ArgumentWalk& walk, Reading& reading) {
  if (option.name == "--no-solution" && ArgumentWalk::IsFlag(option)) {
    reading.parsed.Request.WithSolution = false;
  } else if (option.name == "--full-grid" && ArgumentWalk::IsFlag(option)) {
    reading.parsed.Request.WholeGrid = true;
  } else if (option.name == "--force" && ArgumentWalk::IsFlag(option)) {
    reading.parsed.Request.Force = true;
  } else if ((option.name == "--help" || option.name == "-h") && ArgumentWalk::IsFlag(option)) {
    reading.parsed.Help = true;
  } else if (option.name == "--format" || option.name == "-f") {
    std::string value;
    if (!walk.ValueOf(option, value)) {
      reading.parsed.Error = option.name + " needs a format: " + FormatChoices();
      return false;
    }
    reading.format = value;
  } else {
    reading.parsed.Error = "unknown option " + word;
    return false;
  }
  return true;
}

// The format from --format, else from the output's extension.
void SettleFormat(Reading& reading) {
  ExportRequest& request = reading.parsed.Request;
  std::string& error = reading.parsed.Error;
  if (!reading.format && request.Output == StandardOutputName) {
    error = "standard output (-) needs --format with " + FormatChoices();
    return;
  }
  const ExportFormat* format = reading.format ? FormatNamed(*reading.format) : FormatOfFileName(request.Output);
  if (format != nullptr) {
    request.Format = format;
  } else if (reading.format) {
    error = "unknown format '" + *reading.format + "': choose " + FormatChoices();
  } else {
    error = "cannot tell the format of " + request.Output + ": name it " + Extensions(DottedExtension) + ", or give --format";
  }
}

// The two operands in their places; false, with the problem, when they are not two or empty.
bool TakeOperands(Reading& reading) {
  ParsedExport& parsed = reading.parsed;
  if (reading.operands.size() != 2) {
    parsed.Error = reading.operands.empty()      ? "missing PUZZLE and OUTPUT"
                   : reading.operands.size() == 1 ? "missing OUTPUT"
                                                  : "unexpected argument " + reading.operands[2];
    return false;
  }
  parsed.Request.PuzzleName = reading.operands[0];
  parsed.Request.Output = reading.operands[1];
  if (parsed.Request.PuzzleName.empty() || parsed.Request.Output.empty())
    parsed.Error = parsed.Request.PuzzleName.empty() ? "PUZZLE is empty" : "OUTPUT is empty";
  return parsed.Error.empty();
}

}  // namespace

std::vector<std::string> ExportSynopsis() {
  return {"export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force]",
          "export PUZZLE - --format " + FormatBars() + " [--no-solution] [--full-grid] [--force]"};
}

std::string ExportUsage() {
  return "usage: gridwise export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force] [--format " + FormatBars() +
         "]\n       gridwise " + ExportSynopsis()[1] + "\n";
}

std::string ExportHelp() {
  const std::string nouns = Extensions([](const ExportFormat& format) { return std::string(format.noun); });
  return ExportUsage() + "Writes the saved PUZZLE as a " + nouns +
         " to OUTPUT (- is standard output),\n"
         "the blank puzzle with its clues and then the solution. The puzzle file is never changed.\n"
         "  --format FORMAT  " + FormatChoices() + " (else told by the extension of OUTPUT)\n"
         "  --no-solution    the blank puzzle only\n"
         "  --full-grid      the whole grid, not only the rows and columns that hold the numbers\n"
         "  --force          writes a puzzle whose logic clues have no or several solutions, with a warning\n";
}

std::vector<std::string> ExportSummary() {
  const auto glossed = [](const ExportFormat& format) {
    return DottedExtension(format) + (format.gloss != nullptr ? std::string(" (") + format.gloss + ")" : "");
  };
  const std::string cut = JoinedFormats(
      [](const ExportFormat& format) { return std::string(format.usedSquaresOnly ? format.noun : ""); }, ", ", " and ");
  const std::string text = "writes the puzzle as OUTPUT; its extension picks the format: " + Extensions(glossed) +
                           "; --no-solution leaves the answers out; the " + cut +
                           " show the used columns and rows only (--full-grid: all); logic clues without exactly "
                           "one solution are refused (--force)";
  return WrapText(text, SummaryWidth, [](const std::string& s) { return s.size(); });
}

ParsedExport ParseExportArguments(const Arguments& args) {
  Reading reading;
  ArgumentWalk walk(args);
  std::string word;
  std::optional<OptionWord> option;
  while (walk.Next(word, option)) {
    if (!option) {
      reading.operands.push_back(word);
    } else if (!TakeOption(*option, word, walk, reading)) {
      return reading.parsed;
    }
  }
  if (!reading.parsed.Help && TakeOperands(reading)) SettleFormat(reading);
  return reading.parsed;
}

}  // namespace gw
