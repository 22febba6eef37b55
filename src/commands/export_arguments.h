// The command line of gridwise export, read into what it asks for.
#pragma once

#include <string>
#include <vector>

#include "base/toolkit/outcome.h"
#include "commands/commands.h"
#include "engines/export/export_format.h"

namespace gw {

inline constexpr const char* StandardOutputName = "-";

struct ExportRequest {
  std::string puzzleName;  // as typed: found as Load finds it
  std::string output;      // a file, or "-" for standard output
  const ExportFormat* format = &ExportFormats().front();
  bool withSolution = true;
  bool wholeGrid = false;  // --full-grid: every square, not only the columns and rows used
  bool force = false;      // --force: logic clues without one solution are exported, with a warning
};

struct ParsedExport {
  ExportRequest request;
  bool help = false;  // --help: show the usage and do nothing else
};

// PUZZLE OUTPUT [--no-solution] [--format FORMAT], options anywhere, "--" ending them. The format is --format's where
// given, else OUTPUT's extension. Or the usage error, for the user.
Outcome<ParsedExport> ParseExportArguments(const Arguments& args);

// The usage lines of a refused command line.
std::string ExportUsage();
// --help: the usage and a line for every option.
std::string ExportHelp();
// The program's --help: its usage lines (after "gridwise "), and its lines on export.
std::vector<std::string> ExportSynopsis();
std::vector<std::string> ExportSummary();

}  // namespace gw
