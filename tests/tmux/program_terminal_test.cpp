// The real program in a real terminal: start box, colour choice, home screen, help,
// quitting, resizing and the ways out by signal.
#include <csignal>
#include <string>

#include "base/toolkit/utilities.h"
#include "base/toolkit/version.h"
#include "screens/console/boxes.h"
#include "shell/command_table.h"
#include "support/case_names.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

// What the program leaves on the screen when it quits.
const std::string ClosingLine = "Gridwise " GRIDWISE_VERSION;

// Fills 74 columns, spaces in front included. With the frame pieces that the first test puts
// around it, 2 before and 4 after, it makes a full row of 80.
constexpr char StartPrompt[] = "  Press B if you have a monochrome (B/W) screen, any other key for colour.";
constexpr char Title[] = "Gridwise (Crossnumber Constructor)";
constexpr char PlainQuit[] = "   Are you really sure that you want to QUIT?   ";

class ProgramTerminalTest : public TmuxTest {};

// Reads the terminal's own modes, so it also holds once the program is gone. The spaces in the
// patterns matter: a mode that is off is listed with a minus sign, and " echo " must match neither
// "-echo" nor "echoe".
bool Restored(TmuxSession& s) {
  const std::string modes = s.TerminalModes();
  return !s.AlternateScreen() && modes.find(" icanon") != std::string::npos &&
         modes.find(" echo ") != std::string::npos && modes.find("-icanon") == std::string::npos;
}

TEST_F(ProgramTerminalTest, StartBoxShowsBannerQuestionAndFrame) {
  TmuxSession s;
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  // Rows are compared whole, blanks at both ends included: 2 + 74 + 4 = 80 columns here, and 2 +
  // 30 + 12 + 34 + 2 = 80 for the last line of the box.
  EXPECT_EQ(s.Row(6), " ║" + CentreText(" Gridwise (Version " GRIDWISE_VERSION ")", 74) + "  ║ ");
  EXPECT_EQ(s.Row(20), std::string(" ║") + StartPrompt + "  ║ ");
  EXPECT_EQ(s.Row(21), " ║" + std::string(30, ' ') + "Hit a key..." + std::string(34, ' ') + "║ ");
  // Rows and columns count from 1, so these two corners put the box on rows 5 to 22 and columns 2
  // to 79.
  EXPECT_EQ(s.CharAt(5, 2), "╔");
  EXPECT_EQ(s.CharAt(22, 79), "╝");
  EXPECT_EQ(s.ColourAt(6, 30), (CellColours{White, Green}));
  EXPECT_EQ(s.ColourAt(5, 2), (CellColours{Black, Green}));
  // Around the box the screen is cleared to blue.
  EXPECT_EQ(s.ColourAt(1, 1).bg, Blue);
  EXPECT_EQ(s.ColourAt(25, 80).bg, Blue);
}

// The colours are those of frame and item text. The key also becomes part of the test's name, so
// it has to be unique and made of letters and digits only.
struct ColourCase {
  const char* key;  // as tmux names it, and the case's name
  int text, back;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << "the key " << c.key; }

class ColourChoiceTest : public ProgramTerminalTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourChoiceTest, KeyChoosesTheColoursOfTheRun) {
  TmuxSession s;
  ToHomeScreen(s, GetParam().key);
  EXPECT_EQ(s.ColourAt(7, 19), (CellColours{GetParam().text, GetParam().back})) << s.Screen();  // frame corner
  EXPECT_EQ(s.ColourAt(8, 31), (CellColours{GetParam().text, GetParam().back}));                // item text
  // The title stays light green whichever key was pressed; only its background follows the choice.
  EXPECT_EQ(s.ColourAt(3, 30), (CellColours{LightGreen, GetParam().back}));                     // title
}

// F8 counts as B: in the PC's key codes its extended code is 66, which is also the letter B. Enter
// and Escape are ordinary other keys here, so Escape does not quit from the start box.
INSTANTIATE_TEST_SUITE_P(Keys, ColourChoiceTest,
                         ::testing::Values(ColourCase{"b", White, Black}, ColourCase{"B", White, Black},
                                           ColourCase{"F8", White, Black}, ColourCase{"x", LightGrey, Blue},
                                           ColourCase{"Enter", LightGrey, Blue}, ColourCase{"Escape", LightGrey, Blue}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(ProgramTerminalTest, HomeScreenHasTitleMenuAndStatusBar) {
  TmuxSession s;
  ToHomeScreen(s);
  // find counts from 0, so this is column 23 of the screen.
  EXPECT_EQ(s.Row(3).find(Title), 22u);
  EXPECT_EQ(s.Row(7), std::string(18, ' ') + "╔════════╤═════════════════════════════════╗" + std::string(18, ' '));
  EXPECT_EQ(s.Row(9), std::string(18, ' ') + "╟────────┼─────────────────────────────────╢" + std::string(18, ' '));
  EXPECT_EQ(s.Row(21), std::string(18, ' ') + "╚════════╧═════════════════════════════════╝" + std::string(18, ' '));
  // Item n stands on row 6 + 2n, item 1 on row 8 and item 3 on row 12, with frame or divider rows
  // between. Its digit is in column 23 and its label starts in column 31, the two columns where
  // the colour checks look.
  for (const MenuItem item : MenuItems())
    EXPECT_EQ(s.Row(6 + 2 * ItemNumber(item)), std::string(18, ' ') + "║   " + std::to_string(ItemNumber(item)) +
                                                   "    │  " + PadRight(LabelOf(*CommandOf(item)), 30) + "║" +
                                                   std::string(18, ' '));
  // Esc, then the table's keys for the bar, 13 columns each from column 2.
  std::string bar = " " + PadRight(std::string(QuitKeyName) + " " + QuitLabel, 12);
  // The order of the table is the order on the bar. A command without the flag takes no slot, so
  // it leaves no gap either.
  for (const HomeCommand& command : HomeCommands())
    if (command.onStatusBar) bar += PadRight(KeyNameOf(command) + " " + LabelOf(command), 12);
  EXPECT_EQ(s.Row(25), PadRight(bar, 79));
  EXPECT_EQ(s.ColourAt(25, 2), (CellColours{White, Magenta}));
  // "Esc" fills columns 2 to 4, so its label starts in column 6. The sixth slot starts at 2 + 5 *
  // 13 = 67, which puts column 70 just after a two-character key name and a space.
  EXPECT_EQ(s.ColourAt(25, 6), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(25, 70), (CellColours{Yellow, Magenta}));
  EXPECT_FALSE(s.BoldAt(25, 2));  // 16 colours: bright white is a colour of its own
  // The highlighted tag of item 1.
  EXPECT_EQ(s.ColourAt(8, 23), (CellColours{White, Cyan}));
  EXPECT_EQ(s.ColourAt(10, 23), (CellColours{LightGrey, Blue}));
}

// Each step starts from the item the last one reached, so the order counts: 3, up to 2, Alt+N to
// 1, then Up from the first item wraps round to Print.
TEST_F(ProgramTerminalTest, KeysOfTheTerminalReachTheMenu) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Type("3");
  ASSERT_TRUE(MenuOn(s, EditCluesItem));
  s.Press({"Up"});
  ASSERT_TRUE(MenuOn(s, EnterCluesItem));
  s.Press({"M-n"});  // Alt+N: extended code 49, like the digit 1
  ASSERT_TRUE(MenuOn(s, CreateItem));
  s.Press({"Up"});
  ASSERT_TRUE(MenuOn(s, PrintItem));
  // Ctrl+C is a key like the others, not the end of the program.
  s.Press({"C-c"});
  // Moving on from Print to item 1 proves that the program still reads keys after Ctrl+C.
  s.Press({"Down"});
  ASSERT_TRUE(MenuOn(s, CreateItem));
  EXPECT_GT(s.ProgramPid(), 0);
}

// The first key taken decides the colours. Had the character counted as one, the run would be on
// blue and the "b" would have gone to the menu, so white on black shows that it was dropped.
TEST_F(ProgramTerminalTest, CharacterWithoutACodePageTextIsIgnored) {
  TmuxSession s;
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  s.Type("日");  // would choose colour if it were a key
  s.Type("b");
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_EQ(s.ColourAt(8, 31), (CellColours{White, Black}));
}

TEST_F(ProgramTerminalTest, HelpPageAndAKeyBack) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Press({"F1"});
  ASSERT_TRUE(s.WaitForRow(4, "Gridwise Crossnumber Constructor - HELP!"));
  EXPECT_EQ(s.ColourAt(4, 30), (CellColours{LightGreen, Blue}));
  EXPECT_NE(s.Row(21).find("Press any key to continue..."), std::string::npos);
  EXPECT_EQ(s.CharAt(2, 3), "╔");
  // A function key ends the page with one press; its code does not run Show.
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  // This text would be on the screen if F4 had gone on to the menu after closing the page.
  EXPECT_EQ(s.Screen().find("have been entered yet"), std::string::npos);
  EXPECT_EQ(s.ColourAt(8, 23), (CellColours{White, Cyan}));
}

TEST_F(ProgramTerminalTest, QuitQuestionNoThenYesEndsOnTheNormalScreen) {
  TmuxSession s;
  ToHomeScreen(s);
  EXPECT_FALSE(s.CursorShown());
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitFor(PlainQuit));
  s.Type("N");
  // The question has to be gone before the second Escape, or the next wait could be met by the old
  // one still on the screen.
  ASSERT_TRUE(s.WaitForGone(PlainQuit));
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitFor(PlainQuit));
  s.Type("Y");
  EXPECT_EQ(s.WaitForExit(), 0);
  // The session outlives the program, so the screen, the modes and the cursor can still be read
  // after the exit.
  EXPECT_TRUE(s.WaitForRow(3, ClosingLine));
  EXPECT_EQ(s.Row(3).find(ClosingLine), (80 - ClosingLine.size()) / 2) << "centred";
  EXPECT_EQ(s.Screen().find("Create new"), std::string::npos);
  EXPECT_TRUE(Restored(s));
  EXPECT_TRUE(s.CursorShown());
}

// The home screen must come back as it was left: item 1 highlighted, and item 3 on row 12 not,
// although a 3 was typed during the notice.
TEST_F(ProgramTerminalTest, SmallTerminalShowsNoticeUntilEnlarged) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Resize(60, 20);
  ASSERT_TRUE(s.WaitFor("Gridwise needs a terminal of 80 x 25."));
  EXPECT_TRUE(s.WaitFor("(now 60 x 20)"));
  // Keys typed blind are not taken.
  s.Type("3");
  s.Resize(80, 25);
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_EQ(s.Screen().find("needs a terminal"), std::string::npos);
  EXPECT_EQ(s.ColourAt(8, 23), (CellColours{White, Cyan}));
  EXPECT_EQ(s.ColourAt(12, 23), (CellColours{LightGrey, Blue}));
}

TEST_F(ProgramTerminalTest, StartedInASmallTerminalItWaitsForRoom) {
  // One column too few is enough to bring up the notice.
  TmuxSession s(TmuxOptions().WithSize(79, 25));
  ASSERT_TRUE(s.WaitFor("Gridwise needs a terminal of 80 x 25."));
  s.Type("b");  // not the colour choice: the question is not on the screen
  s.Resize(80, 25);
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  s.Type("x");
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  EXPECT_EQ(s.ColourAt(8, 31), (CellColours{LightGrey, Blue}));
}

// Half of the spare room goes to each side, so everything moves 10 columns right and 3 rows down:
// the title from row 3 to 6, the bar from row 25 to 28.
TEST_F(ProgramTerminalTest, LargerTerminalShowsTheScreenInTheMiddle) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Resize(100, 31);  // 20 columns and 6 rows to spare
  ASSERT_TRUE(s.WaitForRow(28, "Esc Exit"));
  EXPECT_EQ(s.Row(28).find("Esc Exit"), 11u);
  EXPECT_EQ(s.Row(6).find(Title), 32u);
  EXPECT_EQ(s.ColourAt(28, 12), (CellColours{White, Magenta}));
}

// ColourAt is expected to report the same bright colours as with 16 colours; BoldAt tells how they
// were made. Light grey is one of the eight basic colours and so needs no bold.
TEST_F(ProgramTerminalTest, EightColourTerminalShowsBrightColoursAsBold) {
  TmuxSession s(TmuxOptions().WithTerm("screen"));
  ToHomeScreen(s);
  EXPECT_EQ(s.ColourAt(3, 30), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(8, 31), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(8, 23), (CellColours{White, Cyan}));
  EXPECT_EQ(s.ColourAt(25, 2), (CellColours{White, Magenta}));
  EXPECT_EQ(s.ColourAt(25, 6), (CellColours{Yellow, Magenta}));
  EXPECT_TRUE(s.BoldAt(25, 2));
  EXPECT_FALSE(s.BoldAt(8, 31));
}

// With no colours to send, a background other than black turns into reverse video.
TEST_F(ProgramTerminalTest, TerminalWithoutColoursShowsBackgroundsReversed) {
  TmuxSession s(TmuxOptions().WithTerm("vt100"));
  ToHomeScreen(s, "b");
  EXPECT_NE(s.Row(3).find(Title), std::string::npos);
  EXPECT_TRUE(s.ReverseAt(8, 23));    // the highlighted tag, on cyan
  EXPECT_FALSE(s.ReverseAt(10, 23));  // the others, on black
  EXPECT_TRUE(s.ReverseAt(25, 2));    // the status bar, on magenta
}

TEST_F(ProgramTerminalTest, WithoutColoursAndBoldTheColourChoiceIsShownInMonochrome) {
  TmuxSession s(TmuxOptions().WithTerm("sun"));
  ToHomeScreen(s, "x");  // colour chosen
  EXPECT_NE(s.Row(3).find(Title), std::string::npos);
  // If the chosen blue were reversed like the cyan of the tag, the two would look alike.
  EXPECT_FALSE(s.ReverseAt(3, 30));  // the screen on black, as the monochrome one is
  EXPECT_TRUE(s.ReverseAt(8, 23));   // so the highlighted tag stands out
  EXPECT_FALSE(s.ReverseAt(10, 23));
}

TEST_F(ProgramTerminalTest, TerminalThatCannotPlaceTheCursorIsRefused) {
  // The start box never comes up here, so the test waits for the message instead of using
  // ToHomeScreen.
  TmuxSession s(TmuxOptions().WithTerm("dumb"));
  ASSERT_TRUE(s.WaitFor("cannot place the cursor"));
  EXPECT_EQ(s.WaitForExit(), 1);
}

TEST_F(ProgramTerminalTest, LocaleWithoutUtf8DrawsLinesWithTheLineDrawingSet) {
  TmuxSession s(TmuxOptions().WithEnv("LANG", "C"));
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  EXPECT_EQ(s.CharAt(5, 2), "┌");  // double lines become single ones
  EXPECT_EQ(s.CharAt(5, 3), "─");
  EXPECT_EQ(s.CharAt(6, 2), "│");
  EXPECT_EQ(s.CharAt(22, 79), "┘");
  s.Type("x");
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  // Each double line character gives way to exactly one single one, so no column shifts.
  EXPECT_EQ(s.Row(7), std::string(18, ' ') + "┌────────┬─────────────────────────────────┐" + std::string(18, ' '));
  EXPECT_EQ(s.Row(9), std::string(18, ' ') + "├────────┼─────────────────────────────────┤" + std::string(18, ' '));
  EXPECT_EQ(s.Row(21), std::string(18, ' ') + "└────────┴─────────────────────────────────┘" + std::string(18, ' '));
}

struct SignalCase {
  int signal;
  const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndSignalTest : public ProgramTerminalTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndSignalTest, RestoresTheTerminalAndEnds) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Signal(GetParam().signal);
  // The shell's way of reporting a signal: 129 for SIGHUP, 130 for SIGINT, 143 for SIGTERM.
  EXPECT_EQ(s.WaitForExit(), 128 + GetParam().signal);
  EXPECT_TRUE(Restored(s)) << s.TerminalModes();
}

// SIGINT sent from outside ends the program, while Ctrl+C typed at the keyboard is only a key.
INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         ::testing::Values(SignalCase{SIGHUP, "Hangup"}, SignalCase{SIGTERM, "Termination"},
                                           SignalCase{SIGINT, "Interrupt"}),
                         test::ByName);

// A crash, here a sent fault signal, still gives the terminal back before the program dies.
class CrashSignalTest : public ProgramTerminalTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CrashSignalTest, RestoresTheTerminal) {
  TmuxSession s;
  ToHomeScreen(s);
  s.Signal(GetParam().signal);
  const std::optional<int> status = s.WaitForExit();
  // Must stop the test here, since the next line reads the value. The exact status is left open;
  // it just may not be 0.
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_FALSE(s.WaitFor(ClosingLine, 0ms)) << "a crash is no quit";
  EXPECT_TRUE(Restored(s)) << s.TerminalModes();
}

// SIGQUIT belongs with the crashes: by default it ends a process with a core dump, as the other
// two do.
INSTANTIATE_TEST_SUITE_P(Signals, CrashSignalTest,
                         ::testing::Values(SignalCase{SIGSEGV, "Fault"}, SignalCase{SIGABRT, "Abort"},
                                           SignalCase{SIGQUIT, "Quit"}),
                         test::ByName);

}  // namespace
}  // namespace gw::test
