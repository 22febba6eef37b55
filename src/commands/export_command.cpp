// gridwise export: a saved puzzle written as PDF, ipuz, text or a web page, without a screen.
#include "base/toolkit/cp437.h"
#include "commands/command_line.h"
#include "commands/commands.h"
#include "commands/export_arguments.h"
#include "commands/saved_puzzle.h"
#include "engines/files/file_host.h"
#include "engines/files/puzzle_store.h"
#include "engines/logic/logic_report.h"
#include "engines/logic/logic_solver.h"
#include "engines/pages/page_model.h"

namespace gw {
namespace {

// Whether the logic clues, if any, prove the puzzle: one solution; else why not (UTF-8).
Status CheckProvedLogic(const Puzzle& puzzle) {
  if (!HasLogicClues(puzzle)) return {};
  const LogicCheck check = CheckLogic(puzzle);
  if (check.verdict == LogicVerdict::One) return {};
  return Failure{Cp437ToUtf8(LogicSummary(puzzle, check))};
}

// Standard output for "-", else a file replaced whole as Save replaces it.
int WriteOutput(const std::string& output, const std::string& bytes) {
  if (output == StandardOutputName) return PrintOut(bytes) ? 0 : FailToPrint();
  const Status failure = TryReplaceFile(output, bytes);
  return failure.ok() ? 0 : Fail(failure.message());
}

int Export(const ExportRequest& request) {
  std::string path;
  Puzzle puzzle;
  if (const Status read = ReadSavedPuzzle(request.puzzleName, path, puzzle); !read.ok()) return Fail(read.message());
  if (const std::string refusal = FullRefusalText(puzzle, CheckPrintable(puzzle)); !refusal.empty())
    return Fail(path + ": " + refusal);
  if (const Status proved = CheckProvedLogic(puzzle); !proved.ok()) {
    if (!request.force) return Fail(path + ": " + proved.message() + "; --force exports it all the same");
    Warn(path + ": " + proved.message());
  }
  if (request.output != StandardOutputName && SameFile(path, request.output))
    return Fail(request.output + " is the puzzle file itself: give the export another name");
  // The export's own copy is ordered and numbered; the file keeps its order and numbers.
  PreparePrintOrder(puzzle);
  const Outcome<ExportResult> result =
      RenderExport(BuildPageModel(puzzle), *request.format, request.withSolution, request.wholeGrid);
  if (!result.ok())
    return Fail("cannot make the " + std::string(request.format->name) + " of " + path + ": " + result.message());
  const int status = WriteOutput(request.output, result->bytes);
  if (status == 0)
    for (const std::string& warning : result->warnings) Warn(path + ": " + warning);
  return status;
}

int ExportCommand(const Arguments& args) {
  const Outcome<ParsedExport> parsed = ParseExportArguments(args);
  if (!parsed.ok()) return UsageError(parsed.message(), ExportUsage());
  if (parsed->help) return PrintHelp(ExportHelp());
  return Export(parsed->request);
}

}  // namespace

int RunExportCommand(const Arguments& args) { return RunCaught("export", ExportCommand, args); }

}  // namespace gw
