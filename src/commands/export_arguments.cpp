#include "commands/export_arguments.h"

#include <optional>
#include <vector>

namespace gw {
namespace {

constexpr const char* FormatChoices = "pdf, ipuz, txt or html";

struct Reading {
  ParsedExport parsed;
  std::vector<std::string> operands;
  std::optional<std::string> format;  // as given to --format
};

// Takes the option at args[i] (advancing i past a separate value); false on a usage error.
bool TakeOption(const Arguments& args, std::size_t& i, Reading& reading) {
  const std::string& arg = args[i];
  std::string& error = reading.parsed.Error;
  if (arg == "--no-solution") {
    reading.parsed.Request.WithSolution = false;
  } else if (arg == "--help" || arg == "-h") {
    reading.parsed.Help = true;
  } else if (arg == "--format" || arg == "-f") {
    if (i + 1 == args.size()) {
      error = arg + " needs a format: " + FormatChoices;
      return false;
    }
    reading.format = args[++i];
  } else if (arg.rfind("--format=", 0) == 0) {
    reading.format = arg.substr(9);
  } else {
    error = "unknown option " + arg;
    return false;
  }
  return true;
}

// The format from --format, else from the output's extension.
void SettleFormat(Reading& reading) {
  ExportRequest& request = reading.parsed.Request;
  std::string& error = reading.parsed.Error;
  if (reading.format) {
    const auto format = FormatNamed(*reading.format);
    if (!format) error = "unknown format '" + *reading.format + "': choose " + FormatChoices;
    if (format) request.Format = *format;
    return;
  }
  if (request.Output == StandardOutputName) {
    error = "standard output (-) needs --format with " + std::string(FormatChoices);
    return;
  }
  const auto format = FormatOfFileName(request.Output);
  if (!format) error = "cannot tell the format of " + request.Output + ": name it .pdf, .ipuz, .txt or .html, or give --format";
  if (format) request.Format = *format;
}

}  // namespace

const char* const ExportUsage =
    "usage: gridwise export PUZZLE OUTPUT [--no-solution] [--format pdf|ipuz|txt|html]\n"
    "       gridwise export PUZZLE - --format pdf|ipuz|txt|html [--no-solution]\n";

ParsedExport ParseExportArguments(const Arguments& args) {
  Reading reading;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (option && arg == "--") {
      optionsEnded = true;
    } else if (option) {
      if (!TakeOption(args, i, reading)) return reading.parsed;
    } else {
      reading.operands.push_back(arg);
    }
  }
  ParsedExport& parsed = reading.parsed;
  if (parsed.Help) return parsed;
  if (reading.operands.size() < 2) {
    parsed.Error = reading.operands.empty() ? "missing PUZZLE and OUTPUT" : "missing OUTPUT";
    return parsed;
  }
  if (reading.operands.size() > 2) {
    parsed.Error = "unexpected argument " + reading.operands[2];
    return parsed;
  }
  parsed.Request.Puzzle = reading.operands[0];
  parsed.Request.Output = reading.operands[1];
  if (parsed.Request.Puzzle.empty() || parsed.Request.Output.empty()) {
    parsed.Error = parsed.Request.Puzzle.empty() ? "PUZZLE is empty" : "OUTPUT is empty";
    return parsed;
  }
  SettleFormat(reading);
  return parsed;
}

}  // namespace gw
