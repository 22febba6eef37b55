/*
 * Builds the small puzzle the export tests share, saves puzzles to files, runs gridwise export on
 * them and judges whether a run was refused as a usage error. Save writes by relative name but
 * reads back through the fixture's folder, so that folder has to be the working folder.
 */
#include "commands/export_fixture.h"

#include "engines/files/puzzle_store.h"

namespace gw::test {

Puzzle SumsState() {
  Puzzle puzzle;
  puzzle.GridWidth = 5;
  puzzle.GridHeight = 3;
  puzzle.EntryCount = 2;
  puzzle.Title = "Sums";
  puzzle.ScreenMode = 2;
  puzzle.Entries[1] = Entry{"345", 3, 1, 'D', 0, "Three more"};
  puzzle.Entries[2] = Entry{"123", 1, 1, 'A', 0, "Count up"};
  const char* rows[] = {"123  ", "  4  ", "  5  "};
  // The grid counts from 1 with the column first, the rows from 0: Grid[3][2] is rows[1][2], the
  // 4.
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 5; ++x) puzzle.Grid[x][y] = rows[y - 1][x - 1];
  return puzzle;
}

std::string ExportFixture::Save(const std::string& name, const Puzzle& puzzle) {
  // An empty message means the puzzle was written.
  const std::string failure = WritePuzzleAt(name, puzzle).message();
  EXPECT_EQ(failure, "");
  return Read(name);
}

ProgramRun RunExport(std::vector<std::string> args, const std::string& stdoutFile,
                     const std::vector<std::string>& environment) {
  args.insert(args.begin(), "export");
  // The system's messages in English whatever the machine's language; settings given win.
  std::vector<std::string> settings = {"LC_ALL=C.UTF-8"};
  settings.insert(settings.end(), environment.begin(), environment.end());
  return RunProgram(args, {"", stdoutFile, settings});
}

::testing::AssertionResult IsUsageError(const ProgramRun& run, const std::string& problem) {
  // The newline makes the problem the whole first line.
  const std::string first = "gridwise: " + problem + "\n";
  if (run.status != 2) return ::testing::AssertionFailure() << "status " << run.status << ", stderr " << run.err;
  if (run.err.rfind(first, 0) != 0) return ::testing::AssertionFailure() << "stderr " << run.err;
  if (run.err.find("usage: gridwise export PUZZLE OUTPUT") == std::string::npos)
    return ::testing::AssertionFailure() << "no usage in " << run.err;
  if (!run.out.empty()) return ::testing::AssertionFailure() << "stdout " << run.out;
  return ::testing::AssertionSuccess();
}

}  // namespace gw::test
