/*
 * Plays the Load and Save commands with scripted keys against real files in a temporary directory,
 * then checks the puzzle, the unsaved mark, the menu choice, the text on the screen and the files
 * left behind. Two tables walk through the endings of the dialogues: each row sets up files and a
 * session, feeds its keys and compares the outcome. Separate tests look at the drawn screens, at
 * failed and locked saves, and at the way from Save back to Load. File names are relative, so the
 * current directory decides which files a test sees.
 */
#include "screens/files/load_save.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"
#include "engines/files/puzzle_file.h"
#include "files/sample_puzzles.h"
#include "screens/console/boxes.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ScreenTest {
 protected:
  // Relative names such as MUSIC.GWF land in this directory; the table tests open a further one
  // for each row.
  TempDirectory dir;

  // Runs the command as the main program does, with the menu on the command's code.
  void RunLoad() {
    // A load that takes a file moves the choice to PrintItem and one that ends otherwise leaves it
    // alone, so setting it first lets the tests tell the two apart.
    session.menu.choice = LoadItem;
    RunCommand(session, LoadItem);
  }
  void RunSave() {
    // No row of the save table expects SaveCode afterwards: the command moves to CreateItem when
    // there is nothing to save and to PrintItem in the other rows.
    session.menu.choice = SaveCode;
    RunCommand(session, SaveCode);
  }
  // Searches the whole dumped screen, so a match tells that the text is shown but not where; the
  // layout tests use Row, Text and Colours for that.
  bool ScreenShows(const std::string& text) { return Dump().find(text) != std::string::npos; }
};

std::string EmptyPuzzleFile() { return JoinLines({"3", "3", "0", "2", "EMPTY.TT", "Empty", "   ", "   ", "   "}); }

std::string SumsFile() { return JoinLines(SumsLines()); }

// The number counts from 1, as the messages about damaged files do, and must name a line that
// SumsLines has: 21 replaces the last grid row.
std::string SumsFileWith(int number, const std::string& line) {
  std::vector<std::string> lines = SumsLines();
  lines[number - 1] = line;
  return JoinLines(lines);
}

// Before: the files present and the puzzle in memory; after: what the table of endings gives.
struct LoadCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  // Runs after the files are written and the session is started, so it may change either, as the
  // row does that makes a directory named MUSIC.GWF.
  std::function<void(Session&)> before;
  KeyScript keys;
  int entries;
  const char* fileName;
  bool unsaved;
  // PrintItem in the rows where a file is taken, LoadItem in the others.
  MenuItem menuChoice;
  const char* message;  // shown at the end, or nullptr
};

// A fresh session holds no entries, so Load goes straight to the file name without a question.
void EmptyPuzzle(Session&) {}
// Relies on MakeSumsPuzzle to leave the puzzle without a file name and marked unsaved, which makes
// Load warn of unsaved changes first.
void UnsavedSums(Session& session) { MakeSumsPuzzle(session); }
// The name and the cleared mark make the puzzle look as if it came from a file: Load then warns of
// a loaded crossword, and Save answers that no changes have been made.
void LoadedSums(Session& session) {
  MakeSumsPuzzle(session);
  session.puzzle.FileName = "SUMS.TT";
  session.unsaved = false;
}

// A puzzle in memory has to survive everything but a file read whole: after Y and then QUIT, a
// missing name, a damaged file or one without entries, its 2 entries, its name and its unsaved
// mark are as before. Names match regardless of case, and among several matches the upper-case one
// wins. The other matches in that row hold no entries, so a wrong pick would show as 0 entries
// instead of 2.
TEST_F(FilesTest, LoadEndsAsItsRepliesSay) {
  const KeyScript spare = Type("x");  // for the puzzle display, which waits for a key
  // clang-format off
  const LoadCase cases[] = {
      {"quit", {}, EmptyPuzzle, Line("quit"), 0, "", false, LoadItem, nullptr},
      {"Quit", {}, EmptyPuzzle, Line("Quit"), 0, "", false, LoadItem, nullptr},
      {"full stop and empty refused", {}, EmptyPuzzle, Line("MUSIC.GWF") + Return + Line("QUIT"),
       0, "", false, LoadItem, nullptr},
      {"no such file", {}, EmptyPuzzle, Line("music") + spare,
       0, "", false, LoadItem, " File music not found!"},
      {"found as typed", {{"music.GWF", SumsFile()}}, EmptyPuzzle, Line("music") + spare,
       2, "SUMS.TT", false, PrintItem, nullptr},
      {"found regardless of case", {{"MUSIC.GWF", SumsFile()}}, EmptyPuzzle, Line("music") + spare,
       2, "SUMS.TT", false, PrintItem, nullptr},
      {"lower-case file", {{"music.gwf", SumsFile()}}, EmptyPuzzle, Line("Music") + spare,
       2, "SUMS.TT", false, PrintItem, nullptr},
      {"several matches: the upper-case one",
       {{"Music.gwf", EmptyPuzzleFile()}, {"MUSIC.GWF", SumsFile()}, {"music.Gwf", EmptyPuzzleFile()}},
       EmptyPuzzle, Line("music") + spare,
       2, "SUMS.TT", false, PrintItem, nullptr},
      {"a long name cut to keep the message whole", {}, EmptyPuzzle, Line(std::string(70, 'n')) + spare,
       0, "", false, LoadItem,
       " File nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn not found!"},
      {"a name too long to keep its extension refused", {}, EmptyPuzzle, Line(std::string(76, 'n')) + Line("QUIT"),
       0, "", false, LoadItem, nullptr},
      {"directory under the name", {}, [](Session&) { fs::create_directory("MUSIC.GWF"); }, Line("MUSIC") + spare,
       0, "", false, LoadItem, " File MUSIC not found!"},
      {"file without entries", {{"EMPTY.GWF", EmptyPuzzleFile()}}, EmptyPuzzle, Line("EMPTY") + spare,
       0, "", false, LoadItem, " File EMPTY holds no numbers! "},
      {"a file of gigabytes refused at once", {},
       [](Session&) {
         WriteBytes("BIG.GWF", "");
         // Stretching the empty file gives it a size of 2147483648 bytes without writing them. The
         // constant is widened before the shift because that value is one more than a 32-bit int
         // can hold.
         fs::resize_file("BIG.GWF", std::uintmax_t{2} << 30);
       },
       Line("big") + spare, 0, "", false, LoadItem, " Damaged file: it is larger than 256 KB, too large for a puzzle file! "},
      {"damaged header", {{"BAD.GWF", SumsFileWith(1, "25")}}, EmptyPuzzle, Line("BAD") + spare,
       0, "", false, LoadItem, " Damaged file: the grid width in line 1 is not 3 to 24! "},
      {"damaged at the end", {{"BAD.GWF", SumsFile().substr(0, SumsFile().size() - 7)}}, EmptyPuzzle,
       Line("BAD") + spare, 0, "", false, LoadItem, " Damaged file: it ends before line 21! "},
      {"a title too long in a file edited by hand is told", {{"LONG.GWF", SumsFileWith(6, std::string(72, 't'))}},
       EmptyPuzzle, Line("long") + spare + spare, 2, "SUMS.TT", false, PrintItem, " Line 6: the title cut to 38 characters! "},
      {"unsaved, N", {{"MUSIC.GWF", SumsFile()}}, UnsavedSums, Type("n"),
       2, "", true, LoadItem, "You have unsaved changes!"},
      {"unsaved, Y, then QUIT keeps the puzzle", {}, UnsavedSums, Type("Y") + Line("quit"),
       2, "", true, LoadItem, nullptr},
      {"unsaved, Y, then a name not found keeps it", {}, UnsavedSums, Type("Y") + Line("music") + spare,
       2, "", true, LoadItem, " File music not found!"},
      {"unsaved, Y, then a damaged file keeps it", {{"BAD.GWF", SumsFileWith(4, "x")}}, UnsavedSums,
       Type("Y") + Line("bad") + spare, 2, "", true, LoadItem, " Damaged file: line 4 holds no number! "},
      {"unsaved, Y, then a grid that disagrees keeps it", {{"BAD.GWF", SumsFileWith(21, "  6")}}, UnsavedSums,
       Type("Y") + Line("bad") + spare, 2, "", true, LoadItem, " Damaged file: the grid disagrees with entry 2 (line 13)! "},
      {"unsaved, Y, then a file without entries keeps it", {{"EMPTY.GWF", EmptyPuzzleFile()}}, UnsavedSums,
       Type("Y") + Line("empty") + spare, 2, "", true, LoadItem, " File empty holds no numbers! "},
      {"unsaved, Y, then a file read whole replaces it", {{"MUSIC.GWF", SumsFile()}}, UnsavedSums,
       Type("Y") + Line("music") + spare, 2, "SUMS.TT", false, PrintItem, nullptr},
      {"loaded, N", {}, LoadedSums, Type("N"),
       2, "SUMS.TT", false, LoadItem, "You have a crossword loaded!"},
      {"loaded, Y, then a name not found keeps its name", {}, LoadedSums, Type("Y") + Line("music") + spare,
       2, "SUMS.TT", false, LoadItem, " File music not found!"},
      {"loaded, Y", {{"MUSIC.GWF", SumsFile()}}, LoadedSums, Type("y") + Line("MUSIC") + spare,
       2, "SUMS.TT", false, PrintItem, nullptr},
  };
  // clang-format on
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory fresh;
    for (const auto& [name, bytes] : c.files) WriteBytes(name, bytes);
    // Started anew for each row, because a puzzle left by the row before would bring up a question
    // that this row's keys do not answer.
    session = StartSession();
    c.before(session);
    Keys(c.keys);
    RunLoad();
    EXPECT_EQ(puzzle.EntryCount, c.entries);
    EXPECT_EQ(puzzle.FileName, c.fileName);
    EXPECT_EQ(session.unsaved, c.unsaved);
    EXPECT_EQ(session.menu.choice, c.menuChoice);
    if (c.message != nullptr) {
      EXPECT_TRUE(ScreenShows(c.message)) << Dump();
    }
    // The spare key may or may not be needed, so one key can be left over. The loop below reads it
    // away, or it would answer the first question of the next row.
    EXPECT_LE(KeysLeft(), 1u);
    while (KeysLeft() > 0) ReadKey();
  }
}

TEST_F(FilesTest, ALoadedFileIsTheWholePuzzleWithItsScreenMode) {
  UseMonochromeTerminal();
  session = StartSession(true);
  WriteBytes("RENAMED.GWF", SumsFile());
  Keys(Line("renamed") + Type("x"));
  RunLoad();
  EXPECT_EQ(puzzle.FileName, "SUMS.TT");  // the stored name, for the next save
  EXPECT_EQ(puzzle.ScreenMode, 2);
  EXPECT_EQ(session.palette.text, White);
  EXPECT_EQ(session.palette.back, Black);
  EXPECT_EQ(puzzle.Title, "Sums");
  // The fields are the digits, column, row, direction, clue number and clue.
  EXPECT_EQ(puzzle.Entries[2], (Entry{"345", 3, 1, 'D', 2, "Three more"}));
  // Grid is indexed by column and then row: 345 runs down column 3 from row 1, so its 5 is on row
  // 3.
  EXPECT_EQ(puzzle.Grid[3][3], '5');
  // The grid is 5 wide, so column 6 is the first one outside it and stays blank.
  EXPECT_EQ(puzzle.Grid[6][1], ' ');
}

// RunOutOfKeys stops the dialogue where it waits for a key that the script no longer has, which
// leaves the screen as the user would see it at that moment. The full stop in the first reply gets
// it refused, so what is checked is the second drawing.
TEST_F(FilesTest, LoadScreenAndARefusedReplyDrawnAgain) {
  session.palette.back = Blue;
  EXPECT_TRUE(RunOutOfKeys([&] {
    Keys(Line("abc.def"));
    RunLoad();
  }));
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(2), CentreText("Loading a Crossnumber", 80));
  EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
  // The prompt is 42 characters long and fills columns 2 to 43; the reply starts at column 45,
  // under a ruler of eight.
  EXPECT_EQ(Text(2, 6, 42), "Input the filename, type QUIT to abandon: ");
  EXPECT_TRUE(Colours(2, 43, 6, LightGrey, Blue));
  EXPECT_EQ(Text(45, 5, 8), "<------>");
  EXPECT_TRUE(Colours(45, 52, 5, LightMagenta, Blue));
  EXPECT_EQ(Text(45, 6, 8), "        ");  // the refused reply is gone
  EXPECT_TRUE(Colours(45, 52, 6, LightMagenta, Black));
  EXPECT_EQ(CursorScreenX(), 45);
  EXPECT_EQ(CursorScreenY(), 6);
  EXPECT_TRUE(CursorVisible());

  // The reply is echoed in light magenta on the screen's background, over the black field.
  EXPECT_TRUE(RunOutOfKeys([&] {
    Keys(Type("ab"));
    RunLoad();
  }));
  EXPECT_EQ(Text(45, 6, 2), "ab");
  EXPECT_TRUE(Colours(45, 46, 6, LightMagenta, Blue));
  EXPECT_TRUE(Colours(47, 52, 6, LightMagenta, Black));
}

// Before: the files present and the puzzle; after: the endings of the save table.
struct SaveCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::function<void(Session&)> before;
  KeyScript keys;
  // The name kept in the puzzle ends in .TT, while the file in the directory ends in .GWF.
  const char* fileName;
  bool unsaved;
  MenuItem menuChoice;
  std::vector<std::string> names;  // the directory afterwards
  const char* message;
};

// The save loop does not start a session for each row, so the function in `before` has to set the
// whole state itself; here that means clearing the puzzle of the row before.
void NoEntries(Session& session) { session = StartSession(); }
// The name is set last, on a puzzle that is still unsaved, so that Save offers it as the current
// name and Return alone accepts it.
void Named(Session& session, const char* name) {
  MakeSumsPuzzle(session);
  session.puzzle.FileName = name;
}

// Refusing to replace a file also drops the stored name: after N the dialogue goes on in its
// wording for a puzzle without a name, a bare Return is refused, and QUIT then leaves the name
// empty. QUIT given at once keeps the name.
TEST_F(FilesTest, SaveEndsAsItsRepliesSay) {
  const auto music = [](Session& s) { Named(s, "MUSIC.TT"); };
  // A file under the chosen name brings up the question about replacing it, and its text shows
  // later whether it was written.
  const std::vector<std::pair<std::string, std::string>> old{{"MUSIC.GWF", "old"}};
  // The longest name that keeps its extension, and one longer, stored by hand.
  static const std::string longest = std::string(MaxBaseName, 'L'), longestFile = longest + ".GWF",
                           longestName = longest + ".TT", tooLong = std::string(MaxBaseName + 1, 'L') + ".TT";
  const KeyScript saved = Type("x");  // for the key that the saved message waits for
  // clang-format off
  const SaveCase cases[] = {
      {"no entries", {}, NoEntries, Type("x"), "", false, CreateItem, {}, " No numbers have been entered yet! "},
      {"no changes", {}, LoadedSums, Type("x"), "SUMS.TT", false, CreateItem, {}, " No changes have been made! "},
      {"new name", {}, UnsavedSums, Line("music") + saved, "MUSIC.TT", false, PrintItem, {"MUSIC.GWF"},
       "Saved as MUSIC.GWF. Press any key to continue."},
      {"refused replies, then QUIT", {}, UnsavedSums, Return + Line("a.b") + Line("quit"), "", true, PrintItem, {}, nullptr},
      {"QUIT keeps the name", {}, music, Line("QUIT"), "MUSIC.TT", true, PrintItem, {}, nullptr},
      {"Return, no file yet", {}, music, Return + saved, "MUSIC.TT", false, PrintItem, {"MUSIC.GWF"}, "Saved as MUSIC.GWF."},
      {"Return, replace: Y", old, music, Return + Type("y") + saved,
       "MUSIC.TT", false, PrintItem, {"MUSIC.GWF"}, "Saved as MUSIC.GWF."},
      {"Return, replace: N, Return refused, QUIT", old, music, Return + Type("N") + Return + Line("QUIT"),
       "", true, PrintItem, {"MUSIC.GWF"}, "File names must be no more than 75 characters"},
      {"Return, replace: N, other name", old, music, Return + Type("n") + Line("other") + saved,
       "OTHER.TT", false, PrintItem, {"MUSIC.GWF", "OTHER.GWF"}, "Saved as OTHER.GWF."},
      // the reply takes no more than the longest name that keeps its extension
      {"a name too long to keep its extension is stopped at the longest", {}, UnsavedSums,
       Line(std::string(MaxBaseName + 1, 'l')) + saved, longestName.c_str(), false, PrintItem, {longestFile}, nullptr},
      {"the longest name", {}, UnsavedSums, Line(longest) + saved, longestName.c_str(), false, PrintItem, {longestFile}, nullptr},
      {"a stored name too long is asked for anew", {}, [](Session& s) { Named(s, tooLong.c_str()); },
       Return + Line("QUIT"), "", true, PrintItem, {}, "File names must be no more than 75 characters"},
      {"a name with a folder refused", {}, UnsavedSums, Line("nodir/x") + Line("QUIT"), "", true, PrintItem, {}, nullptr},
  };
  // clang-format on
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory fresh;
    for (const auto& [name, bytes] : c.files) WriteBytes(name, bytes);
    c.before(session);
    Keys(c.keys);
    RunSave();
    EXPECT_EQ(puzzle.FileName, c.fileName);
    EXPECT_EQ(session.unsaved, c.unsaved);
    EXPECT_EQ(session.menu.choice, c.menuChoice);
    // The whole directory is compared, so a temporary or lock file left behind fails the row as
    // surely as a missing puzzle file.
    EXPECT_EQ(fresh.Names(), c.names);
    if (c.message != nullptr) {
      EXPECT_TRUE(ScreenShows(c.message)) << Dump();
    }
    // Unlike in the load table, the keys must come out exactly: one left over means that a
    // question was not asked.
    EXPECT_EQ(KeysLeft(), 0u);
    for (const std::string& name : c.names) {
      // Turns the stored name into that of its file, MUSIC.TT into MUSIC.GWF. In the row that
      // answers N and saves as OTHER, only OTHER.GWF counts as written.
      const bool written = !c.unsaved && name == MakeFileName(".GWF", c.fileName);
      // A file that was there before and is not the one written must still hold its old text; a
      // written one must not.
      EXPECT_EQ(ReadBytes(name) == "old", !written && !c.files.empty()) << name;
      if (written) {
        EXPECT_EQ(ReadBytes(name), PuzzleFileText(puzzle)) << name;
      }
    }
  }
}

TEST_F(FilesTest, SaveWritesTheSumsFileByteForByte) {
  MakeSumsPuzzle(session);
  Keys(Line("sums") + Type("x"));
  RunSave();
  EXPECT_EQ(ReadBytes("SUMS.GWF"), SumsFile());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SUMS.GWF"});
}

// Both forms of the dialogue start the reply at column 58 of row 7, although their prompts differ
// in length.
TEST_F(FilesTest, SaveScreensWithAndWithoutAName) {
  MakeSumsPuzzle(session);
  EXPECT_TRUE(RunOutOfKeys([&] { RunSave(); }));
  EXPECT_EQ(Row(2), CentreText("Saving the Crossword", 80));
  EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
  EXPECT_EQ(Row(4), std::string(80, ' '));
  EXPECT_EQ(Text(2, 6, 46), "File names must be no more than 75 characters ");
  EXPECT_EQ(Text(2, 7, 46), "Input the file name, or type QUIT to abandon: ");
  // No ruler of eight letters: the black field runs to the edge of the screen.
  EXPECT_EQ(Text(47, 6, 34), std::string(34, ' '));
  EXPECT_TRUE(Colours(47, 80, 6, LightGrey, Blue));
  EXPECT_TRUE(Colours(58, 80, 7, LightMagenta, Black));
  EXPECT_TRUE(Colours(2, 57, 7, LightGrey, Blue));
  EXPECT_EQ(CursorScreenX(), 58);
  EXPECT_EQ(CursorScreenY(), 7);
  EXPECT_TRUE(CursorVisible());

  // With a name stored, row 4 shows it without its .TT and the prompts change to offer it.
  Named(session, "MUSIC.TT");
  EXPECT_TRUE(RunOutOfKeys([&] {
    // The full stop gets the first reply refused; xy is then typed over it without a Return, so
    // the dialogue is caught in the middle of the second.
    Keys(Line("abcdef.g") + Type("xy"));
    RunSave();
  }));
  EXPECT_EQ(Text(2, 4, 25), "Current file name: MUSIC ");
  EXPECT_EQ(Text(2, 6, 46), "Input the new file name (75 characters max.), ");
  EXPECT_EQ(Text(2, 7, 55), "<RETURN> only to accept current name, QUIT to abandon: ");
  EXPECT_EQ(Text(58, 7, 8), "xycdef.g");  // the refused reply stays beyond the new one
  // The eight characters of the refused reply reach from column 58 to 65 and keep their colours,
  // where the load screen clears its field.
  EXPECT_TRUE(Colours(58, 65, 7, LightMagenta, Blue));
  EXPECT_TRUE(Colours(2, 57, 4, LightGrey, Blue));
}

// A directory under the file's name makes the write fail. The y answers the question about
// replacing it and the x passes the error message. The name is kept although nothing was saved.
TEST_F(FilesTest, AFailedSaveKeepsTheChangesAndTheNextF2AsksAgain) {
  fs::create_directory("MUSIC.GWF");
  MakeSumsPuzzle(session);
  Keys(Line("music") + Type("y") + Type("x"));
  RunSave();
  EXPECT_TRUE(ScreenShows("An error has occurred whilst saving! Is your disc full?")) << Dump();
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(puzzle.FileName, "MUSIC.TT");
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"MUSIC.GWF"});
  EXPECT_TRUE(fs::is_empty("MUSIC.GWF"));

  // The changes still count as unsaved, so Save opens its dialogue again instead of saying that
  // there are none.
  EXPECT_TRUE(RunOutOfKeys([&] { RunSave(); }));
  EXPECT_EQ(Row(2), CentreText("Saving the Crossword", 80));
  EXPECT_EQ(Text(2, 4, 24), "Current file name: MUSIC");
}

// Another gridwise writes the file (its lock held here): Save waits a moment, then writes nothing.
TEST_F(FilesTest, ASaveWhileAnotherWriterHoldsTheFileWritesNothing) {
  WriteBytes("MUSIC.GWF", "old");
  FileLock other;
  // The lock must be held before Save runs, or the save would go through and replace the old text.
  ASSERT_EQ(other.Take("MUSIC.GWF"), LockResult::Taken);
  MakeSumsPuzzle(session);
  Keys(Line("music") + Type("y") + Type("x"));
  RunSave();
  EXPECT_TRUE(ScreenShows(" MUSIC.GWF is being changed by another gridwise: try again! ")) << Dump();
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(ReadBytes("MUSIC.GWF"), "old");
  other.Release();
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"MUSIC.GWF"});
}

TEST_F(FilesTest, SavedAndLoadedAgainThroughTheDialogues) {
  MakeFullPuzzle(session);
  // Without a name Save has to ask for one, so the reply below is used.
  puzzle.FileName = "";
  Keys(Line("full") + Type("x"));
  RunSave();
  // Copied after the save, because the save itself sets the name to FULL.TT and the loaded puzzle
  // carries it too.
  const Puzzle saved = puzzle;
  session = StartSession();
  Keys(Line("full") + Type("x"));
  RunLoad();
  EXPECT_EQ(puzzle.FileName, "FULL.TT");
  EXPECT_EQ(puzzle, saved);
  EXPECT_FALSE(session.unsaved);
}

// A stored name that leads into another folder names a file in this one: Save writes here only.
TEST_F(FilesTest, AStoredNameWithAFolderIsSavedInTheCurrentFolder) {
  for (const char* stored : {"../OUTSIDE.TT", "/tmp/OUTSIDE.TT"}) {
    SCOPED_TRACE(stored);
    TempDirectory outer;
    fs::create_directory("inner");
    // Working one level down makes the parent a directory of this test, where a file written
    // through ../ would show in the listing.
    fs::current_path("inner");
    WriteBytes("SUMS.GWF", SumsFileWith(5, stored));
    session = StartSession();
    Keys(Line("sums") + Type("x"));
    RunLoad();
    EXPECT_EQ(puzzle.FileName, "OUTSIDE.TT");
    // The load has just cleared the mark, and Save writes nothing while there are no changes.
    session.unsaved = true;
    Keys(Return + Type("x"));  // the name as stored, then past the word of where it went
    RunSave();
    EXPECT_FALSE(session.unsaved);
    EXPECT_EQ(SortedNames("."), (std::vector<std::string>{"OUTSIDE.GWF", "SUMS.GWF"}));
    EXPECT_EQ(SortedNames(".."), std::vector<std::string>{"inner"});
    EXPECT_FALSE(fs::exists("/tmp/OUTSIDE.GWF"));
    // Goes back up before `outer` is destroyed at the end of the pass, so that its destructor does
    // not run with the current directory inside `inner`.
    fs::current_path(outer.Path());
  }
}

TEST_F(FilesTest, ReplacingAFileKeepsItsModeAndLeavesNothingElse) {
  WriteBytes("A.GWF", "old");
  ::chmod("A.GWF", 0640);
  ASSERT_TRUE(ReplaceFile("A.GWF", "new"));
  EXPECT_EQ(ReadBytes("A.GWF"), "new");
  struct stat st {};
  ASSERT_EQ(::stat("A.GWF", &st), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A replacement that cannot be made returns false, and the listing below shows that it left
  // nothing behind.
  EXPECT_FALSE(ReplaceFile("missing/A.GWF", "new"));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"A.GWF"});
}

}  // namespace
}  // namespace gw::test
