/*
 * Checks the start box, the choice of colours at start-up and the help page, by reading text and
 * colours back from the scripted screen. StartBox returns the code of the key pressed, StartUp
 * turns that code into a palette and a screen mode, and HelpScreen draws with the palette it is
 * given. Keys have to be queued before each call, since all three wait for one.
 */
#include "shell/start_help.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/toolkit/utilities.h"
#include "base/toolkit/version.h"
#include "screens/console/boxes.h"
#include "shell/program.h"
#include "support/screen_test.h"

namespace gw {
namespace {

class StartHelpTest : public test::ScreenTest {};

TEST_F(StartHelpTest, StartBoxAsksForTheKindOfScreen) {
  Keys(Type("x"));
  const std::string banner = " Gridwise (Version " GRIDWISE_VERSION ")";
  EXPECT_EQ(StartBox(banner), 'x');
  EXPECT_EQ(Text(3, 6, 74), CentreText(banner, 74));
  EXPECT_EQ(Text(3, 20, 74), "  Press B if you have a monochrome (B/W) screen, any other key for colour.");
  EXPECT_EQ(Text(33, 21, 12), "Hit a key...");
  // The frame uses the double-line characters of code page 437 and spans columns 2 to 79 and rows
  // 5 to 22. Its corners are C9, BB, C8 and BC, its edges CD and BA.
  EXPECT_EQ(Text(2, 5, 78), "\xC9" + std::string(76, '\xCD') + "\xBB");
  EXPECT_EQ(Text(2, 22, 78), "\xC8" + std::string(76, '\xCD') + "\xBC");
  EXPECT_EQ(Ch(2, 13), '\xBA');
  EXPECT_EQ(Ch(79, 13), '\xBA');
  // Column 1 lies outside the frame but is green beside it, so the coloured area is wider than the
  // box. Rows 4 and 23, checked below, keep the blue of the screen.
  for (int y = 5; y <= 22; ++y) ASSERT_EQ(Bg(1, y), Green) << y;
  EXPECT_TRUE(Colours(3, 76, 6, White, Green));
  EXPECT_TRUE(Colours(2, 79, 5, Black, Green));
  EXPECT_EQ(Bg(1, 4), Blue);
  EXPECT_EQ(Bg(1, 23), Blue);
}

// A function key arrives as two codes, a zero and then its own. For F8 that is 66, the code of the
// letter B, so StartBox must read the second code and leave nothing behind for the next reader.
TEST_F(StartHelpTest, StartBoxGivesTheCodeOfAnExtendedKey) {
  Keys(Fn(8));
  EXPECT_EQ(StartBox("x"), 'B');
  EXPECT_EQ(KeysLeft(), 0u);
}

// Either case of the letter b chooses monochrome, and so does F8, whose second code equals B. Any
// other key, Return and Escape among them, chooses colour.
TEST_F(StartHelpTest, ColourChoiceAtStartUp) {
  struct Case {
    KeyPress key;
    int text, back, mode;
  } cases[] = {
      {Type("b").keys[0], White, Black, 1},
      {Type("B").keys[0], White, Black, 1},
      {Fn(8), White, Black, 1},
      {Return, LightGrey, Blue, 2},
      {Escape, LightGrey, Blue, 2},
      {Type("c").keys[0], LightGrey, Blue, 2},
      {Fn(1), LightGrey, Blue, 2},
  };
  for (const Case& c : cases) {
    // A bare Session instead of a prepared one, so that the palette, menu and puzzle settings
    // checked below are the work of StartUp.
    session = Session{};
    session.menu = MenuState{PrintItem, PrintItem};  // off the first item, for StartUp to bring back
    ScriptedTerminal terminal(c.key);
    UseTerminal(&terminal);
    StartUp(session);
    EXPECT_EQ(session.palette.text, c.text);
    EXPECT_EQ(session.palette.back, c.back);
    EXPECT_EQ(puzzle.ScreenMode, c.mode);
    EXPECT_EQ(Noun, "number");
    EXPECT_EQ(NounCap, "Number");
    EXPECT_EQ(session.menu.choice, CreateItem);
    EXPECT_EQ(puzzle.GridWidth, 24);
    EXPECT_FALSE(CursorVisible());
    for (int y = 1; y <= 25; ++y) ASSERT_TRUE(Colours(1, 80, y, Black, Blue)) << y;  // cleared to blue after the box
  }
}

// Return would normally choose colour. On a terminal without colours that choice holds as long as
// bold is there to tell light text from dark; without bold as well, StartUp must fall back to
// white on black and mode 1.
TEST_F(StartHelpTest, WithoutColoursAndBoldTheColourChoiceIsTheMonochromeScreen) {
  for (bool bold : {true, false}) {
    session = Session{};
    ScriptedTerminal terminal(Return, false);
    terminal.SetBold(bold);
    UseTerminal(&terminal);
    StartUp(session);
    EXPECT_EQ(session.palette.text, bold ? LightGrey : White);
    EXPECT_EQ(session.palette.back, bold ? Blue : Black);
    EXPECT_EQ(puzzle.ScreenMode, bold ? 2 : 1);
  }
}

TEST_F(StartHelpTest, HelpPageInTheChosenColours) {
  for (bool monochrome : {false, true}) {
    session = test::StartSession(monochrome);
    SetWindow(1, 1, 80, 25);  // as the menu leaves it
    SetTextColour(session.palette.text);
    SetBackColour(session.palette.back);
    ScriptedTerminal terminal(Fn(4));
    UseTerminal(&terminal);
    HelpScreen(session.palette);
    EXPECT_EQ(terminal.KeysLeft(), 0u);  // both codes of the function key are taken
    const int fg = session.palette.text, bg = session.palette.back;
    // The frame spans columns 3 to 78 and rows 2 to 23. The text inside starts at column 4 and is
    // centred in 73 columns, with the first window row on screen row 4.
    EXPECT_EQ(Text(3, 2, 76), "\xC9" + std::string(74, '\xCD') + "\xBB");
    EXPECT_EQ(Text(3, 23, 76), "\xC8" + std::string(74, '\xCD') + "\xBC");
    EXPECT_EQ(Text(4, 4, 73), CentreText("Gridwise Crossnumber Constructor - HELP!", 73));
    EXPECT_TRUE(Colours(4, 76, 4, LightGreen, bg));
    EXPECT_EQ(Text(4, 6, 73), CentreText("You may chose options from the menu or the status bar at the bottom.", 73));
    // Written out instead of centred by CentreText, which checks the centring by itself: 71
    // characters in 73 columns leave one blank on each side.
    EXPECT_EQ(Text(4, 13, 73), " The highlighted option can be selected by pressing <RETURN> or <ENTER>. ");
    EXPECT_EQ(Text(4, 15, 73), CentreText("To start select option 1, \"Create\"  by pressing \"1\" and <RETURN>.", 73));
    EXPECT_EQ(Text(4, 21, 73), CentreText("Press any key to continue...", 73));
    // Screen row 7 is window row 4, an empty line between two paragraphs.
    EXPECT_EQ(Text(4, 7, 73), std::string(73, ' '));
    EXPECT_TRUE(Colours(4, 76, 21, fg, bg));
    EXPECT_TRUE(Colours(1, 80, 1, fg, bg));
  }
}

// Goes through the whole window, so that a line on the wrong row fails twice: where it is missing
// and where it should not be.
TEST_F(StartHelpTest, EachHelpLineOnItsRowAndTheOthersEmpty) {
  // clang-format off
  const std::map<int, std::string> lines = {  // window row, line
      {1, "Gridwise Crossnumber Constructor - HELP!"},
      {3, "You may chose options from the menu or the status bar at the bottom."},
      {5, "To chose from the status bar, just press the appropriate key,"},
      {6, "F2 to save your work, F4 to see your work so far etc."},
      {7, "F9 fits them all: a search for a grid that holds every number."},
      {8, "To select from the menu, you must first highlight the option you want."},
      {9, "You can do this by using the number keys or the up and down arrow keys."},
      {10, "The highlighted option can be selected by pressing <RETURN> or <ENTER>."},
      {12, "To start select option 1, \"Create\"  by pressing \"1\" and <RETURN>."},
      {13, "After entering your puzzle, you must then select \"Enter Clues\"."},
      {14, "You may then save your work, if you wish, by pressing F2."},
      {15, "Finally, a blank grid and/or the solution, may be printed out, by"},
      {16, "selecting option 7."},
      {18, "Press any key to continue..."},
  };
  // clang-format on
  Keys(Return);
  HelpScreen(session.palette);
  // Window rows 1 to 19 are screen rows 4 to 22, which ends just above the bottom of the frame on
  // row 23.
  for (int row = 1; row <= 19; ++row) {
    const auto line = lines.find(row);
    // A row that is not in the map is expected to hold 73 blanks, the centring of an empty text.
    EXPECT_EQ(Text(4, row + 3, 73), CentreText(line == lines.end() ? "" : line->second, 73)) << "window row " << row;
  }
}

}  // namespace
}  // namespace gw
