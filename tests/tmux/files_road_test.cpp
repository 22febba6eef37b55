// The road of the puzzle files and the command interpreter, in a real terminal: save, quit,
// start again and load; the refusals of both dialogues; a failed save; the rescue file after
// a hangup; and F6 with a command, with EXIT, interactively and with a missing interpreter.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/console/boxes.h"
#include "support/temp_directory.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// The title typed in the terminal (UTF-8) and as code page 437 in the file.
constexpr char TypedTitle[] = " Music é quiz ";
// The puzzle that Create builds from 5 by 3, 123 and 345, with the title above.
std::string MusicFile(const std::string& storedName) {
  return "5\r\n3\r\n2\r\n2\r\n" + storedName + "\r\n Music \x82 quiz \r\n" +
         "123\r\n1\r\n1\r\nD\r\n0\r\n\r\n"
         "345\r\n1\r\n3\r\nA\r\n0\r\n\r\n"
         "1    \r\n2    \r\n345  \r\n";
}

// The screen column (from 1) of the first cell of text on a row, or 0.
int ColumnOf(const std::string& row, const std::string& text) {
  const std::size_t at = row.find(text);
  return at == std::string::npos ? 0 : ScreenColumn(row, at);
}

class FilesRoadTest : public TmuxTest {
 protected:
  void SetUp() override {
    TmuxTest::SetUp();
    if (IsSkipped()) return;
    static int made = 0;
    dir = fs::temp_directory_path() / ("gw-files-road-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  TmuxOptions InDir() const { return TmuxOptions().InDirectory(dir.string()); }

  // Item 1 from the home screen: the music puzzle built, shown and left behind.
  static void CreateMusic(TmuxSession& s) {
    ASSERT_NO_FATAL_FAILURE(StartCreate(s, TypedTitle, "5", "3"));
    ASSERT_NO_FATAL_FAILURE(TypeEntries(s, {"123", "345"}));
    ASSERT_TRUE(s.WaitForRow(7, "3: "));
    s.Press({"Enter"});
    ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
    s.Press({"x"});
    ASSERT_TRUE(WaitForMenuOn(s, EnterCluesItem));
  }

  // The start box, then the notice of the newest rescue file, up to the home screen.
  static void PastTheRescueNotice(TmuxSession& s, const std::string& newest) {
    ASSERT_TRUE(s.WaitFor("Hit a key..."));
    s.Press({"x"});
    const std::string notice = " Rescued work found: " + newest + " is the newest. Load it with item " +
                               std::to_string(ItemNumber(LoadItem)) + "! ";
    ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, notice));
    ASSERT_TRUE(WaitForMenuOn(s, CreateItem));
  }

  // Item 5 with the name typed at its prompt.
  static void Load(TmuxSession& s, const std::string& name) {
    s.Press({"5", "Enter"});
    ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
    s.Type(name);
    s.Press({"Enter"});
  }

  // Item 6 refits the two entries: a change to save.
  static void Refit(TmuxSession& s) {
    s.Press({"6", "Enter"});
    ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
    s.Press({"x"});
    ASSERT_TRUE(MenuOn(s, RefitItem));
  }

  // A message box with its text white on red; a key takes it away.
  static void ExpectMessage(TmuxSession& s, const std::string& text) {
    ASSERT_TRUE(s.WaitFor(text));
    const std::vector<std::string> rows = s.Rows();
    for (int y = 1; y <= static_cast<int>(rows.size()); ++y)
      if (const int x = ColumnOf(rows[static_cast<std::size_t>(y - 1)], text); x > 0) {
        EXPECT_EQ(s.ColourAt(y, x), (CellColours{White, Red})) << text;
      }
    s.Press({"x"});
    ASSERT_TRUE(s.WaitForGone(text));
  }

  static void ExpectUnnamedSavePrompts(TmuxSession& s) {
    ASSERT_TRUE(s.WaitForRow(6, "File names must be no more than 75 characters"));
    EXPECT_EQ(s.Row(2), Centred("Saving the Crossword"));
    EXPECT_EQ(s.Row(4), std::string(80, ' '));
    EXPECT_EQ(s.Row(6), Line({{2, "File names must be no more than 75 characters"}}));
    EXPECT_EQ(s.Row(7), Line({{2, "Input the file name, or type QUIT to abandon: "}}));
  }

  static void ExpectNamedSavePrompts(TmuxSession& s, const std::string& name) {
    ASSERT_TRUE(s.WaitForRow(4, "Current file name: "));
    EXPECT_EQ(s.Row(2), Centred("Saving the Crossword"));
    EXPECT_EQ(s.Row(4), Line({{2, "Current file name: " + name}}));
    EXPECT_EQ(s.Row(6), Line({{2, "Input the new file name (75 characters max.),"}}));
    EXPECT_EQ(s.Row(7), Line({{2, "<RETURN> only to accept current name, QUIT to abandon: "}}));
  }

  static void ExpectOverwriteQuestion(TmuxSession& s) {
    const std::string question = "This file already exists. Do you want to save the new file in its place?";
    ASSERT_TRUE(s.WaitForRow(10, question));
    EXPECT_EQ(s.ColourAt(10, ColumnOf(s.Row(10), question)), (CellColours{Yellow, Green}));
    EXPECT_EQ(s.CharAt(9, 2), "╔");
  }

  fs::path dir;
};

TEST_F(FilesRoadTest, SavedAsMusicQuitAndLoadedAgainInANewRun) {
  {
    TmuxSession s(InDir());
    ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
    ASSERT_NO_FATAL_FAILURE(CreateMusic(s));
    s.Press({"F2"});
    ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
    EXPECT_EQ(s.ColourAt(2, 31), (CellColours{LightGreen, Blue}));
    EXPECT_EQ(s.ColourAt(6, 2), (CellColours{LightGrey, Blue}));
    EXPECT_EQ(s.ColourAt(7, 57).bg, Blue);
    EXPECT_EQ(s.ColourAt(7, 58).bg, Black);
    EXPECT_EQ(s.ColourAt(7, 80).bg, Black);  // the field runs to the edge: no limit of eight
    EXPECT_TRUE(s.CursorShown());
    s.Type("music");
    ASSERT_TRUE(s.WaitForRow(7, "music"));
    EXPECT_EQ(ColumnOf(s.Row(7), "music"), 58);
    EXPECT_EQ(s.ColourAt(7, 58).fg, LightMagenta);
    s.Press({"Enter"});
    // Saved: the screen says under which name, and waits for a key.
    ASSERT_TRUE(s.WaitForRow(6, "Saved as MUSIC.GWF."));
    EXPECT_EQ(s.Row(2), Centred("Saving the Crossword"));
    EXPECT_EQ(s.Row(6), Line({{2, "Saved as MUSIC.GWF. Press any key to continue."}}));
    EXPECT_EQ(s.Row(7), std::string(80, ' '));
    EXPECT_EQ(s.ColourAt(6, 2), (CellColours{LightGrey, Blue}));
    EXPECT_EQ(NameSet(dir), (std::set<std::string>{"MUSIC.GWF"}));
    s.Press({"Down"});  // any key, a cursor key too
    ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
    EXPECT_TRUE(MenuOn(s, PrintItem));
    EXPECT_EQ(ReadBytes(dir / "MUSIC.GWF"), MusicFile("MUSIC.TT"));
    // Saved: the plain quit question, and the program ends.
    s.Press({"Escape"});
    ASSERT_TRUE(s.WaitFor("Are you really sure that you want to QUIT?"));
    s.Press({"Y"});
    EXPECT_EQ(s.WaitForExit(), 0);
  }
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  ASSERT_NO_FATAL_FAILURE(Load(s, "music"));
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  EXPECT_EQ(s.Row(2), std::string(9, ' ') + "Your Crossword: " + TypedTitle + std::string(41, ' '));
  EXPECT_EQ(s.ColourAt(2, 10), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.Row(3), Line({{60, "Grid size:"}}));
  EXPECT_EQ(s.Row(4), Line({{11, "1"}, {60, "5 by 3"}}));
  EXPECT_EQ(s.Row(5), Line({{11, "2"}}));
  EXPECT_EQ(s.Row(6), Line({{11, "3 4 5"}}));
  EXPECT_EQ(s.Row(24), Line({{5, "All the numbers have been placed. Press any key to continue."}}));
  s.Press({"x"});
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_TRUE(MenuOn(s, PrintItem));
  // Loaded, so unchanged: F2 has nothing to save and leads to item 1.
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, " No changes have been made! "));
  EXPECT_TRUE(MenuOn(s, CreateItem));
  EXPECT_EQ(ReadBytes(dir / "MUSIC.GWF"), MusicFile("MUSIC.TT"));
}

TEST_F(FilesRoadTest, TheHouseSignTypedIsStoredAsByte127AndShownAgain) {
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  ASSERT_NO_FATAL_FAILURE(CreateMusic(s));
  s.Press({"Enter"});  // item 2, Enter clues
  ASSERT_TRUE(s.WaitForRow(5, "1. 123"));
  s.Type("Room ⌂ 7");
  ASSERT_TRUE(s.WaitForRow(5, "Room ⌂ 7"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(6, "2. 345"));
  s.Type("Next");
  s.Press({"Enter"});
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
  s.Type("house");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "HOUSE.GWF"));
  EXPECT_NE(ReadBytes(dir / "HOUSE.GWF").find("\r\nRoom \x7F 7\r\n"), std::string::npos);
  // Loaded again, the clue shows the sign where Edit clues shows the old clue.
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitFor("You have a crossword loaded!"));
  s.Press({"Y"});
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  s.Type("house");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  s.Press({"x"});
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  s.Press({"3", "Enter"});
  ASSERT_TRUE(s.WaitForRow(7, "Enter number (0 to end, T for title):"));
  s.Type("1");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(12, "Old clue..."));
  EXPECT_EQ(ColumnOf(s.Row(13), "Room ⌂ 7"), 23);
}

TEST_F(FilesRoadTest, LoadRefusesDottedAndEmptyNamesAndEndsAsItsRepliesSay) {
  std::ofstream(dir / "MUSIC.GWF", std::ios::binary) << MusicFile("MUSIC.TT");
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  const std::string prompt = Line({{2, "Input the filename, type QUIT to abandon: "}});
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  EXPECT_EQ(s.Row(2), Centred("Loading a Crossnumber"));
  EXPECT_EQ(s.Row(5), Line({{45, "<------>"}}));
  EXPECT_EQ(s.Row(6), prompt);
  EXPECT_EQ(s.ColourAt(2, 30), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(5, 45), (CellColours{LightMagenta, Blue}));
  EXPECT_EQ(s.ColourAt(6, 45).bg, Black);
  EXPECT_EQ(s.ColourAt(6, 52).bg, Black);
  EXPECT_TRUE(s.CursorShown());
  // A name with a full stop is asked for again; the refused reply goes.
  s.Type("MUSIC.GWF");
  ASSERT_TRUE(s.WaitForRow(6, "MUSIC.GWF"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(6) == prompt; }));
  // The empty name offers the saved puzzles; Esc leaves the list for the prompt again.
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(8, "Saved crossnumbers, newest first:"));
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitForGone("Saved crossnumbers"));
  EXPECT_EQ(s.Row(6), prompt);
  s.Type("nosuch");
  ASSERT_TRUE(s.WaitForRow(6, "nosuch"));
  EXPECT_EQ(ColumnOf(s.Row(6), "nosuch"), 45);
  // An unknown name offers them too; Esc leaves with the message as before.
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(8, "File nosuch not found. Saved crossnumbers, newest first:"));
  s.Press({"Escape"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, " File nosuch not found! "));
  EXPECT_TRUE(MenuOn(s, LoadItem));
  for (const char* quit : {"quit", "Quit"}) {
    s.Press({"1"});
    ASSERT_TRUE(MenuOn(s, CreateItem));
    ASSERT_NO_FATAL_FAILURE(Load(s, quit));
    ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem))) << quit;
    EXPECT_TRUE(MenuOn(s, LoadItem)) << quit;
  }
  // The file name as typed is found in any case.
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  s.Type("Music");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  s.Press({"x"});
  ASSERT_TRUE(MenuOn(s, PrintItem));
  // With a puzzle loaded, and then with a change, Load asks first; 'N' keeps the puzzle.
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitFor(" You have a crossword loaded! Do you still wish to load a new file? "));
  s.Press({"N"});
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_TRUE(MenuOn(s, LoadItem));
  ASSERT_NO_FATAL_FAILURE(Refit(s));
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitFor(" You have unsaved changes! Do you still wish to load a new file? "));
  s.Press({"Y"});
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  EXPECT_EQ(s.Row(6), prompt);
}

// A teacher who forgot the name: Load offers the folder's saved puzzles, newest first, and the
// arrows and Return take the one wanted.
TEST_F(FilesRoadTest, AForgottenNameIsChosenFromTheSavedPuzzles) {
  const auto now = fs::file_time_type::clock::now();
  // clang-format off
  const std::pair<const char*, const char*> files[] = {
      {"MONDAY.GWF", " Monday sums"}, {"TUESDAY.GWF", " Tuesday sums"}, {"FRIDAY.GWF", " Friday sums"}};
  int age = 3;
  for (const auto& [name, title] : files) {
    std::string bytes = MusicFile("MUSIC.TT");
    bytes.replace(bytes.find(" Music"), std::string_view(" Music \x82 quiz ").size(), title);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    fs::last_write_time(dir / name, now - std::chrono::hours(age--));
  }
  // clang-format on
  std::ofstream(dir / "NOTES.TXT") << "not a puzzle";
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  ASSERT_NO_FATAL_FAILURE(Load(s, "week"));
  ASSERT_TRUE(s.WaitForRow(8, "File week not found. Saved crossnumbers, newest first:"));
  EXPECT_EQ(s.Row(10), Line({{3, "FRIDAY    Friday sums"}}));
  EXPECT_EQ(s.Row(11), Line({{3, "TUESDAY   Tuesday sums"}}));
  EXPECT_EQ(s.Row(12), Line({{3, "MONDAY    Monday sums"}}));
  EXPECT_EQ(s.Row(13), std::string(80, ' '));
  EXPECT_EQ(s.Row(24), Line({{2, "↑ ↓ to choose, <RETURN> to load, Esc to leave"}}));
  EXPECT_EQ(s.ColourAt(10, 2), (CellColours{White, Cyan}));
  EXPECT_EQ(s.ColourAt(10, 25), (CellColours{White, Cyan}));  // as wide as the longest line
  EXPECT_EQ(s.ColourAt(10, 26).bg, Blue);
  EXPECT_EQ(s.ColourAt(11, 2), (CellColours{LightGrey, Blue}));
  EXPECT_FALSE(s.CursorShown());
  s.Press({"Down"});
  s.Press({"Down"});
  s.Press({"Down"});  // past the last: it stays
  s.Press({"Up"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.ColourAt(11, 2) == CellColours{White, Cyan}; })) << s.Screen();
  EXPECT_EQ(s.ColourAt(10, 2), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(12, 2), (CellColours{LightGrey, Blue}));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword:  Tuesday sums"));
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  s.Press({"x"});
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  // Return alone at the prompt offers the same list.
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitFor("You have a crossword loaded!"));
  s.Press({"Y"});
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(8, "Saved crossnumbers, newest first:"));
  s.Press({"End"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.ColourAt(12, 2) == CellColours{White, Cyan}; })) << s.Screen();
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword:  Monday sums"));
}

TEST_F(FilesRoadTest, SaveDialogueRefusalsOverwriteQuestionAndMessages) {
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, " No numbers have been entered yet! "));
  EXPECT_TRUE(MenuOn(s, CreateItem));
  ASSERT_NO_FATAL_FAILURE(CreateMusic(s));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
  // Without a name, Return alone and a name with a full stop are read again in place.
  s.Press({"Enter"});
  s.Type("a.b");
  s.Press({"Enter"});
  s.Type("x");
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(7).substr(57, 3) == "x.b"; }));
  s.Press({"BSpace"});
  s.Type("music");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "MUSIC.GWF"));
  EXPECT_EQ(ReadBytes(dir / "MUSIC.GWF"), MusicFile("MUSIC.TT"));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, " No changes have been made! "));
  EXPECT_TRUE(MenuOn(s, CreateItem));

  // Return alone with the current name asks before replacing; 'N' forgets the name.
  ASSERT_NO_FATAL_FAILURE(Refit(s));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectNamedSavePrompts(s, "MUSIC"));
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ExpectOverwriteQuestion(s));
  s.Press({"N"});
  ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
  s.Press({"Enter"});  // refused: no name to accept
  s.Type("quit");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_TRUE(MenuOn(s, PrintItem));
  EXPECT_EQ(ReadBytes(dir / "MUSIC.GWF"), MusicFile("MUSIC.TT"));

  // Still unsaved and now without a name; 'Y' replaces the file.
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
  s.Type("music");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ExpectOverwriteQuestion(s));
  s.Press({"Y"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "MUSIC.GWF"));
  const std::string saved = ReadBytes(dir / "MUSIC.GWF");
  EXPECT_NE(saved, MusicFile("MUSIC.TT"));
  EXPECT_EQ(saved.substr(0, 20), "5\r\n3\r\n2\r\n2\r\nMUSIC.TT");
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"MUSIC.GWF"}));

  // Return alone with the name and 'Y': saved under it again.
  ASSERT_NO_FATAL_FAILURE(Refit(s));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectNamedSavePrompts(s, "MUSIC"));
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ExpectOverwriteQuestion(s));
  s.Press({"Y"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "MUSIC.GWF"));
  EXPECT_NE(ReadBytes(dir / "MUSIC.GWF"), saved);
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, " No changes have been made! "));
}

TEST_F(FilesRoadTest, AFailedSaveIsToldAndTheNextF2AsksAgain) {
  fs::create_directory(dir / "FAIL.GWF");  // stands where the file must go
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  ASSERT_NO_FATAL_FAILURE(CreateMusic(s));
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectUnnamedSavePrompts(s));
  s.Type("fail");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ExpectOverwriteQuestion(s));
  s.Press({"Y"});
  ASSERT_NO_FATAL_FAILURE(ExpectMessage(s, "An error has occurred whilst saving! Is your disc full?"));
  EXPECT_TRUE(MenuOn(s, PrintItem));
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"FAIL.GWF"}));
  EXPECT_TRUE(fs::is_directory(dir / "FAIL.GWF"));
  EXPECT_TRUE(fs::is_empty(dir / "FAIL.GWF"));
  // The changes are still unsaved: the dialogue again, with the name that was tried.
  s.Press({"F2"});
  ASSERT_NO_FATAL_FAILURE(ExpectNamedSavePrompts(s, "FAIL"));
  s.Type("music");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "MUSIC.GWF"));
  EXPECT_EQ(ReadBytes(dir / "MUSIC.GWF"), MusicFile("MUSIC.TT"));
}

TEST_F(FilesRoadTest, HangupWithChangesLeavesARescueFileThatLoads) {
  {
    TmuxSession s(InDir());
    ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
    ASSERT_NO_FATAL_FAILURE(CreateMusic(s));
    s.Signal(SIGHUP);
    EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
  }
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"RESCUE.GWF"}));
  EXPECT_EQ(ReadBytes(dir / "RESCUE.GWF"), MusicFile("RESCUE.TT"));
  {
    TmuxSession s(InDir());
    ASSERT_NO_FATAL_FAILURE(PastTheRescueNotice(s, "RESCUE.GWF"));
    ASSERT_NO_FATAL_FAILURE(Load(s, "RESCUE"));
    ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
    EXPECT_EQ(s.Row(6), Line({{11, "3 4 5"}}));
    s.Press({"x"});
    ASSERT_TRUE(MenuOn(s, PrintItem));
    // Hung up again after a change: RESCUE.GWF is taken, so RESCUE1.GWF.
    ASSERT_NO_FATAL_FAILURE(Refit(s));
    s.Signal(SIGHUP);
    EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
  }
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"RESCUE.GWF", "RESCUE1.GWF"}));
  EXPECT_EQ(ReadBytes(dir / "RESCUE.GWF"), MusicFile("RESCUE.TT"));
  EXPECT_EQ(ReadBytes(dir / "RESCUE1.GWF").substr(0, 21), "5\r\n3\r\n2\r\n2\r\nRESCUE.TT");
  {
    // A loaded rescue file is still to be saved: hung up at once, it is rescued again.
    TmuxSession s(InDir());
    ASSERT_NO_FATAL_FAILURE(PastTheRescueNotice(s, "RESCUE1.GWF"));
    ASSERT_NO_FATAL_FAILURE(Load(s, "rescue1"));
    ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
    s.Press({"x"});
    ASSERT_TRUE(MenuOn(s, PrintItem));
    s.Signal(SIGHUP);
    EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
  }
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"RESCUE.GWF", "RESCUE1.GWF", "RESCUE2.GWF"}));
  EXPECT_EQ(ReadBytes(dir / "RESCUE2.GWF"), ReadBytes(dir / "RESCUE1.GWF"));
}

class FilesCommandTest : public FilesRoadTest {
 protected:
  static void ExpectShellScreen(TmuxSession& s) {
    ASSERT_TRUE(s.WaitForRow(7, "or type  EXIT <ENTER>  to return to Gridwise: "));
    EXPECT_EQ(s.Row(1), std::string(80, ' '));
    EXPECT_EQ(s.Row(2), Centred("Operating System Commands for File Management"));
    EXPECT_EQ(s.ColourAt(2, 18), (CellColours{LightGreen, Blue}));
    EXPECT_EQ(s.Row(5), Line({{1, "Press <ENTER> for operating system, with example commands"}}));
    EXPECT_EQ(s.Row(7), Line({{1, "or type  EXIT <ENTER>  to return to Gridwise: "}}));
    EXPECT_EQ(s.ColourAt(5, 1), (CellColours{LightGrey, Blue}));
    EXPECT_TRUE(s.CursorShown());
  }

  // The whole home screen drawn again, text and colours, with the menu on item 5.
  static void ExpectHomeOnItem5(TmuxSession& s, const std::vector<std::string>& home) {
    ASSERT_TRUE(s.WaitUntil([&] { return s.Rows() == home; }));
    EXPECT_TRUE(MenuOn(s, LoadItem));
    EXPECT_EQ(s.ColourAt(8, 23), (CellColours{LightGrey, Blue}));
    EXPECT_EQ(s.ColourAt(1, 1), (CellColours{LightGrey, Blue}));
    EXPECT_EQ(s.ColourAt(24, 80), (CellColours{LightGrey, Blue}));
    EXPECT_EQ(s.ColourAt(3, 30), (CellColours{LightGreen, Blue}));
    EXPECT_EQ(s.ColourAt(25, 2), (CellColours{White, Magenta}));
    EXPECT_EQ(s.ColourAt(25, 80).bg, Magenta);
    EXPECT_FALSE(s.CursorShown());
  }
};

TEST_F(FilesCommandTest, ACommandRunsAndTheMenuComesBackOnItem5) {
  TmuxSession s(InDir().WithEnv("COMSPEC", "/bin/sh"));
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  const std::vector<std::string> home = s.Rows();
  s.Press({"F6"});
  ASSERT_NO_FATAL_FAILURE(ExpectShellScreen(s));
  s.Type("printf made > made.txt; ls; echo done");
  s.Press({"Enter"});
  // The output stays on the normal screen, below the examples, until a key.
  ASSERT_TRUE(s.WaitFor("Press any key to return to Gridwise..."));
  const std::vector<std::string> rows = s.Rows();
  EXPECT_EQ(rows[14].find(" to delete the file music.gwf............. rm MUSIC.GWF  <ENTER>"), 0u);
  EXPECT_EQ(rows[16].find("made.txt"), 0u);
  EXPECT_EQ(rows[17].find("done"), 0u);
  EXPECT_EQ(rows[19].find("Press any key to return to Gridwise..."), 0u);  // on a line of its own
  EXPECT_EQ(s.ColourAt(20, 1), CellColours{});
  s.Press({"F2"});  // taken whole: nothing of it reaches the menu
  ASSERT_NO_FATAL_FAILURE(ExpectHomeOnItem5(s, home));
  EXPECT_EQ(ReadBytes(dir / "made.txt"), "made");
}

TEST_F(FilesCommandTest, ReturnAloneGivesTheInterpreterBelowTheExamples) {
  TmuxSession s(InDir().WithEnv("COMSPEC", "/bin/sh").WithEnv("PS1", "gw-shell$ ").WithEnv("ENV", ""));
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  const std::vector<std::string> home = s.Rows();
  s.Press({"F6"});
  ASSERT_NO_FATAL_FAILURE(ExpectShellScreen(s));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(17, "gw-shell$ "));
  const std::vector<std::string> rows = s.Rows();
  // The screen down to the examples stays above the interpreter's prompt.
  EXPECT_EQ(rows[1].find("Operating System Commands for File Management"), 17u);
  EXPECT_EQ(rows[4].find("Press <ENTER> for operating system, with example commands"), 0u);
  EXPECT_EQ(rows[6].find("or type  EXIT <ENTER>  to return to Gridwise:"), 0u);
  EXPECT_EQ(rows[10].find("Example commands:"), 0u);
  EXPECT_EQ(rows[12].find(" to list the files in this directory type: ls            <ENTER> (or <RETURN>)"), 0u);
  EXPECT_EQ(rows[13].find(" to list all the crosswords............... ls *.GWF      <ENTER>"), 0u);
  EXPECT_EQ(rows[14].find(" to delete the file music.gwf............. rm MUSIC.GWF  <ENTER>"), 0u);
  EXPECT_EQ(rows[16].find("gw-shell$ "), 0u);
  // The interpreter is interactive: it runs what is typed, and exit leaves it.
  s.Type("echo $((6 * 7))");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(18, "42"));
  s.Type("exit");
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ExpectHomeOnItem5(s, home));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(2, "Loading a Crossnumber"));
}

TEST_F(FilesCommandTest, MissingInterpreterIsToldAndOneWholeKeyWaitedFor) {
  TmuxSession s(InDir().WithEnv("COMSPEC", "/no/such/shell"));
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  const std::vector<std::string> home = s.Rows();
  // EXIT in any case returns at once: the missing interpreter is never tried.
  for (const char* exit : {"EXIT", "exit", "Exit"}) {
    s.Press({"1"});
    ASSERT_TRUE(MenuOn(s, CreateItem));
    s.Press({"F6"});
    ASSERT_NO_FATAL_FAILURE(ExpectShellScreen(s));
    s.Type(exit);
    s.Press({"Enter"});
    ASSERT_NO_FATAL_FAILURE(ExpectHomeOnItem5(s, home));
  }
  const std::string message = "Could not execute COMMAND.COM!  Press any key...";
  // A command and Return alone both fail; a function key, and a cursor key whose second code
  // would move the highlight as a plain 'H', are each taken whole.
  const std::pair<const char*, const char*> cases[] = {{"ls", "F2"}, {"", "Up"}};
  for (const auto& [reply, key] : cases) {
    s.Press({"F6"});
    ASSERT_NO_FATAL_FAILURE(ExpectShellScreen(s));
    s.Type(reply);
    s.Press({"Enter"});
    ASSERT_TRUE(s.WaitForRow(17, message)) << reply;
    EXPECT_EQ(s.Row(17), Line({{1, message}}));
    EXPECT_EQ(s.Row(11), Line({{1, "Example commands:"}}));
    EXPECT_EQ(s.ColourAt(17, 1), (CellColours{LightGrey, Blue}));
    s.Press({key});
    ASSERT_NO_FATAL_FAILURE(ExpectHomeOnItem5(s, home));
  }
  s.Press({"Down"});
  EXPECT_TRUE(MenuOn(s, RefitItem));
}

}  // namespace
}  // namespace gw::test
