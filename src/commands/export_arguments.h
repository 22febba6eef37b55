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
  std::string PuzzleName;  // as typed: found as Load finds it
  std::string Output;  // a file, or "-" for standard output
  const ExportFormat* Format = &ExportFormats().front();
  bool WithSolution = true;
  bool WholeGrid = false;  // --full-grid: every square, not only the columns and rows used
  bool Force = false;      // --force: logic clues without one solution are exported, with a warning
};

struct ParsedExport {
  ExportRequest Request;
  bool Help = false;  // --help: show the usage and do nothing else
};

// PUZZLE OUTPUT [--no-solution] [--format FORMAT], options anywhere, "--" ending them. The format is --format's where given, else OUTPUT's extension.
// Or the usage error, for the user.
Outcome<ParsedExport> ParseExportArguments(const Arguments& args);

// The usage lines of a refused command line.
std::string ExportUsage();
// --help: the usage and a line for every option.
std::string ExportHelp();
// The program's --help: its usage lines (after "gridwise "), and its lines on export.
std::vector<std::string> ExportSynopsis();
std::vector<std::string> ExportSummary();

}  // namespace gw
