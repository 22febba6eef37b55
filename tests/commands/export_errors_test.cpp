// gridwise export refusing what it cannot do: one line on standard error, its status, no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "commands/export_fixture.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Takes the puzzle by value, so each file below differs from SumsState by its own change only. A
// plain function pointer is enough because the lambdas capture nothing.
Puzzle Changed(Puzzle puzzle, void (*change)(Puzzle&)) {
  change(puzzle);
  return puzzle;
}

// Adds to the fixture a run that must leave no trace. The status is left to each test, since a
// refused command line gives 2 and other failures give 1.
class ExportErrorsTest : public ExportFixture {
 protected:
  // Runs the export; nothing may be written and the folder must stay as it was.
  ProgramRun Refused(const std::vector<std::string>& args) {
    // Taken before the run, so that a partly written or temporary file left behind shows as a
    // difference afterwards.
    const std::vector<std::string> before = Names();
    ProgramRun run = RunExport(args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Names(), before);
    return run;
  }
};

TEST_F(ExportErrorsTest, PuzzlesThatCannotBeExportedAreToldWithPrintsMessages) {
  // The grid is cleared along with the count; digits left in it would belong to no entry, which is
  // the fault of LOOSE.GWF below.
  Save("EMPTY.GWF", Changed(SumsState(), [](Puzzle& p) {
         p.EntryCount = 0;
         ClearGrid(p);
       }));
  // Only 345 down from (3, 1) remains. The 1 and 2 of 123 are blanked, but its 3 stays because it
  // is also the first digit of 345.
  Save("ONE.GWF", Changed(SumsState(), [](Puzzle& p) {
         p.EntryCount = 1;
         p.Grid[1][1] = p.Grid[2][1] = ' ';
       }));
  Save("NOCLUE.GWF", Changed(SumsState(), [](Puzzle& p) { p.Entries[2].Clue = ""; }));
  Save("NOCLUES.GWF", Changed(SumsState(), [](Puzzle& p) { p.Entries[1].Clue = p.Entries[2].Clue = ""; }));
  // The numbers stay in the list without a place or direction. Their clues are emptied too, yet
  // the message expected is about the grid, so placement is checked before clues.
  Save("UNPLACED.GWF", Changed(SumsState(), [](Puzzle& p) {
         for (int i = 1; i <= 2; ++i) p.Entries[i] = Entry{p.Entries[i].Text, 0, 0, 'N', 0, ""};
         ClearGrid(p);
       }));
  // The grid is indexed by column, then row: [3][2] is the 4 in the middle of 345, so entry 1 no
  // longer matches its squares.
  Save("CHANGED.GWF", Changed(SumsState(), [](Puzzle& p) { p.Grid[3][2] = '7'; }));
  Save("LOOSE.GWF", Changed(SumsState(), [](Puzzle& p) { p.Grid[4][1] = '4'; }));
  // One digit is below the least length of 2. The digits of 345 also stay in the grid with no
  // entry, but the bad entry is the fault told.
  Save("DIGIT.GWF", Changed(SumsState(), [](Puzzle& p) { p.Entries[1] = Entry{"3", 0, 0, 'N', 0, "x"}; }));
  WriteBytes(folder.Path() / "HUGE.GWF", "");
  // Sets the size to 2 GiB without writing the bytes, far over the limit of 256 KB. The wide type
  // matters, as 2 << 30 does not fit an int.
  fs::resize_file(folder.Path() / "HUGE.GWF", std::uintmax_t{2} << 30);
  WriteBytes(folder.Path() / "BROKEN.GWF", "5\r\nfive\r\n");
  WriteBytes(folder.Path() / "HOLLOW.GWF", "");
  WriteBytes(folder.Path() / "kept.txt", "an export made before");
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"missing", "gridwise: puzzle missing not found\n"},
      {"empty", "gridwise: EMPTY.GWF: No numbers have been entered yet!\n"},
      {"one", "gridwise: ONE.GWF: Only one number has been entered so far!\n"},
      {"noclue", "gridwise: NOCLUE.GWF: 123 does not have a clue.\n"},
      // every one named, so that one round of Edit clues mends them all
      {"noclues", "gridwise: NOCLUES.GWF: 345 and 123 do not have a clue.\n"},
      {"unplaced", "gridwise: UNPLACED.GWF: No numbers have been placed in the grid!\n"},
      {"broken", "gridwise: BROKEN.GWF: Damaged file: line 2 holds no number!\n"},
      {"hollow", "gridwise: HOLLOW.GWF: Damaged file: the file is empty!\n"},
      {"changed", "gridwise: CHANGED.GWF: Damaged file: the grid disagrees with entry 1 (line 7)!\n"},
      {"loose", "gridwise: LOOSE.GWF: Damaged file: square 4 of line 19 belongs to no entry!\n"},
      {"digit", "gridwise: DIGIT.GWF: Damaged file: entry 1 (line 7) is not 2 to 24 digits!\n"},
      {"huge", "gridwise: HUGE.GWF: Damaged file: it is larger than 256 KB, too large for a puzzle file!\n"},
  };
  // clang-format on
  for (const auto& [puzzle, message] : cases) {
    // Every fault is tried with each format and with an output that already exists, 12 by 5 runs
    // in all, so no format may have checks or words of its own.
    for (const char* output : {"out.pdf", "out.ipuz", "out.txt", "out.html", "kept.txt"}) {
      // Puzzles are asked for in small letters and found as .GWF files in capitals; the messages
      // use the file's name, or the name as typed when nothing is found.
      const ProgramRun run = Refused({puzzle, output});
      EXPECT_EQ(run.status, 1) << puzzle << " " << output;
      EXPECT_EQ(run.err, message) << output;
    }
  }
  // Refused compares only names, so the contents of the older export are checked here.
  EXPECT_EQ(Read("kept.txt"), "an export made before");
}

TEST_F(ExportErrorsTest, OutputsThatCannotBeWrittenLeaveNothingBehind) {
  const std::string puzzle = Save("SUMS.GWF", SumsState());
  ::mkdir("taken.txt", 0755);
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"missing/out.txt", "gridwise: cannot write missing/out.txt: No such file or directory\n"},
      {"SUMS.GWF/out.txt", "gridwise: cannot write SUMS.GWF/out.txt: Not a directory\n"},
      {"taken.txt", "gridwise: cannot write taken.txt: Is a directory\n"},
  };
  // clang-format on
  for (const auto& [output, message] : cases) {
    const ProgramRun run = Refused({"sums", output});
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_EQ(run.err, message);
  }
  // The folder bearing the output's name must not have received the export or a temporary file.
  EXPECT_TRUE(std::filesystem::is_empty("taken.txt"));
  EXPECT_EQ(Read("SUMS.GWF"), puzzle);
}

TEST_F(ExportErrorsTest, ThePuzzleFileIsNeverTheOutput) {
  const std::string puzzle = Save("SUMS.GWF", SumsState());
  std::filesystem::create_symlink("SUMS.GWF", "link.txt");
  // The same file by its name, by another path and through a symbolic link, so comparing the names
  // as text would not be enough. The format is given because .GWF tells none.
  for (const char* output : {"SUMS.GWF", "./SUMS.GWF", "link.txt"}) {
    const ProgramRun run = Refused({"sums", output, "--format", "txt"});
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_EQ(run.err,
              std::string("gridwise: ") + output + " is the puzzle file itself: give the export another name\n");
  }
  EXPECT_EQ(Read("SUMS.GWF"), puzzle);
}

TEST_F(ExportErrorsTest, AFullStandardOutputIsAFailure) {
  Save("SUMS.GWF", SumsState());
  // Every write to /dev/full fails for lack of space. RunExport is called directly because Refused
  // cannot redirect standard output.
  const ProgramRun run = RunExport({"sums", "-", "--format", "ipuz"}, "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "gridwise: cannot write standard output: No space left on device\n");
}

// No puzzle called missing exists. If it were looked for first, these lines would end with status
// 1 and "puzzle missing not found" instead of the usage error.
TEST_F(ExportErrorsTest, UsageErrorsComeBeforeThePuzzleIsLookedFor) {
  // clang-format off
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "missing PUZZLE and OUTPUT"},
      {{"missing"}, "missing OUTPUT"},
      {{"missing", "-"}, "standard output (-) needs --format with pdf, ipuz, txt or html"},
      {{"missing", "out.doc"}, "cannot tell the format of out.doc: name it .pdf, .ipuz, .txt or .html, or give --format"},
      {{"missing", "out.pdf", "--landscape"}, "unknown option --landscape"},
      {{"missing", "-", "--format", "png"}, "unknown format 'png': choose pdf, ipuz, txt or html"},
      {{"missing", "a.pdf", "b.pdf"}, "unexpected argument b.pdf"},
  };
  // clang-format on
  for (const auto& [args, problem] : cases) EXPECT_TRUE(IsUsageError(Refused(args), problem)) << problem;
}

TEST_F(ExportErrorsTest, HelpShowsTheUsageOnStandardOutput) {
  const ProgramRun run = RunExport({"--help"});
  EXPECT_EQ(run.status, 0);
  // rfind with position 0 can match only at the very start, so a result of 0 means the output
  // begins with the usage.
  EXPECT_EQ(run.out.rfind("usage: gridwise export PUZZLE OUTPUT [--no-solution]", 0), 0u) << run.out;
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace gw::test
