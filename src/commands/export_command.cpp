// gridwise export: a saved puzzle written as PDF, ipuz, text or a web page, without a screen.
#include <cstdio>
#include <exception>

#include "commands/command_output.h"
#include "commands/commands.h"
#include "commands/export_arguments.h"
#include "commands/export_refusal.h"
#include "files/file_host.h"
#include "files/puzzle_store.h"

namespace gw {
namespace {

// The puzzle of the request, read from its file; false after telling the user why not.
bool ReadRequestedPuzzle(const ExportRequest& request, std::string& path, PuzzleState& puzzle) {
  path = FindPuzzleByName(request.Puzzle);
  if (path.empty()) {
    TellError("File " + request.Puzzle + " not found!");
    return false;
  }
  const std::string fault = ReadPuzzleAt(path, puzzle);
  if (!fault.empty()) TellError(path + ": " + fault);
  return fault.empty();
}

int Export(const ExportRequest& request) {
  std::string path;
  PuzzleState puzzle;
  if (!ReadRequestedPuzzle(request, path, puzzle)) return 1;
  if (const std::string refusal = ExportRefusal(puzzle); !refusal.empty()) {
    TellError(path + ": " + refusal);
    return 1;
  }
  if (request.Output != StandardOutputName && SameFile(path, request.Output)) {
    TellError(request.Output + " is the puzzle file itself: give the export another name");
    return 1;
  }
  // The export's own copy is ordered and numbered; the file keeps its order and numbers.
  PreparePrintOrder(puzzle);
  const ExportResult result = RenderExport(BuildPageModel(puzzle), request.Format, request.WithSolution);
  if (!result.Ok) {
    TellError("cannot make the " + std::string(FormatName(request.Format)) + " of " + path + ": " + result.Error);
    return 1;
  }
  if (const std::string failure = WriteCommandOutput(request.Output, result.Bytes); !failure.empty()) {
    TellError(failure);
    return 1;
  }
  for (const std::string& warning : result.Warnings) TellError("warning: " + path + ": " + warning);
  return 0;
}

}  // namespace

int RunExportCommand(const Arguments& args) {
  const ParsedExport parsed = ParseExportArguments(args);
  if (parsed.Help) return WriteCommandOutput(StandardOutputName, ExportUsage).empty() ? 0 : 1;
  if (!parsed.Error.empty()) {
    TellError("export: " + parsed.Error);
    std::fputs(ExportUsage, stderr);
    return 2;
  }
  try {
    return Export(parsed.Request);
  } catch (const std::exception& e) {
    TellError(std::string("internal error: ") + e.what());
    return 1;
  }
}

}  // namespace gw
