#include "commands/export_arguments.h"

#include <optional>
#include <vector>

#include "commands/command_line.h"

namespace gw {
namespace {

constexpr const char* FormatChoices = "pdf, ipuz, txt or html";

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
      reading.parsed.Error = option.name + " needs a format: " + FormatChoices;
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
    error = "standard output (-) needs --format with " + std::string(FormatChoices);
    return;
  }
  const auto format = reading.format ? FormatNamed(*reading.format) : FormatOfFileName(request.Output);
  if (format) {
    request.Format = *format;
  } else if (reading.format) {
    error = "unknown format '" + *reading.format + "': choose " + FormatChoices;
  } else {
    error = "cannot tell the format of " + request.Output + ": name it .pdf, .ipuz, .txt or .html, or give --format";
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

const char* const ExportUsage =
    "usage: gridwise export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force] [--format pdf|ipuz|txt|html]\n"
    "       gridwise export PUZZLE - --format pdf|ipuz|txt|html [--no-solution] [--full-grid] [--force]\n";

std::string ExportHelp() {
  return std::string(ExportUsage) +
         "Writes the saved PUZZLE as a PDF, ipuz, text or web page to OUTPUT (- is standard output),\n"
         "the blank puzzle with its clues and then the solution. The puzzle file is never changed.\n"
         "  --format FORMAT  pdf, ipuz, txt or html (else told by the extension of OUTPUT)\n"
         "  --no-solution    the blank puzzle only\n"
         "  --full-grid      the whole grid, not only the rows and columns that hold the numbers\n"
         "  --force          writes a puzzle whose logic clues have no or several solutions, with a warning\n";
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
