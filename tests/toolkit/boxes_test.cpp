/*
 * Draws message boxes, yes/no questions and bare frames on the test console and reads the cells
 * back as code page characters and colours. The length of a text gives the box its width, and half
 * that width left of column 40 is its first column; the tests repeat this sum. MessageBox and
 * AskYesNo read keys before they return, so the keys must be queued before the call. The tests
 * with a table of cases give each case its own ScriptedTerminal.
 */
#include "screens/console/boxes.h"

#include <gtest/gtest.h>

#include "screens/console/console.h"
#include "support/console_probe.h"
#include "support/screen_test.h"

namespace gw {
namespace {

class BoxesTest : public test::ScreenTest {};

TEST_F(BoxesTest, MessageBoxIsSizedFromItsText) {
  const std::string msg = NoEntriesMessage();  // 35 characters
  ASSERT_EQ(msg.size(), 35u);
  Keys(Type("x"));
  // The width is 35 + 4 = 39, so the box starts at column 40 - 39 / 2 = 21 and ends at 21 + 39 =
  // 60.
  MessageBox(msg);
  // Box columns 21 to 60, rows 10 to 14, white on red; frame in columns 22 to 59.
  for (int y = 10; y <= 14; ++y) ASSERT_TRUE(Colours(21, 60, y, White, Red)) << y;
  EXPECT_EQ(Bg(20, 10), session.palette.back);
  EXPECT_EQ(Bg(61, 14), session.palette.back);
  EXPECT_EQ(Text(21, 10, 40), " \xC9" + std::string(36, '\xCD') + "\xBB ");
  EXPECT_EQ(Text(21, 11, 40), " \xBA" + msg + " \xBA ");
  EXPECT_EQ(Text(32, 13, 14), "Hit any key...");
  EXPECT_EQ(Text(21, 14, 40), " \xC8" + std::string(36, '\xCD') + "\xBC ");
  EXPECT_FALSE(CursorVisible());
  EXPECT_EQ(KeysLeft(), 0u);
}

// Odd and even widths: the box stands half its width left of column 40, one column wider and one
// row higher than its frame's corners, and the cells around it are left as they were.
TEST_F(BoxesTest, ACentredBoxIsTheActiveWindowClearedInItsColours) {
  for (const int width : {9, 10}) {
    ResetConsole();
    OpenCentredBox(width, 5, 3, Yellow, Green);
    // The division drops the half of an odd width: 9 gives columns 36 to 45, 10 gives columns 35
    // to 45.
    const int left = 40 - width / 2;
    EXPECT_EQ(WindowLeft(), left) << width;
    EXPECT_EQ(WindowTop(), 5) << width;
    for (int y = 5; y <= 8; ++y) EXPECT_TRUE(Colours(left, left + width, y, Yellow, Green)) << width;
    EXPECT_EQ(Bg(left - 1, 5), Black) << width;
    EXPECT_EQ(Bg(left + width + 1, 8), Black) << width;
    EXPECT_EQ(Bg(left, 9), Black) << width;
  }
}

TEST_F(BoxesTest, MessageBoxOfSeventyFiveCharactersFillsTheWidth) {
  Keys(Fn(2));  // a function key is taken whole
  MessageBox(std::string(75, 'm'));
  EXPECT_EQ(Text(1, 11, 80), " \xBA" + std::string(75, 'm') + " \xBA ");
  EXPECT_TRUE(Colours(1, 80, 10, White, Red));
  // ReadKey hands F2 over as 0 and then 60; a box that read only once would leave the 60 to the
  // next screen.
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(WhereX(), 1);  // the full screen is the window again
  EXPECT_EQ(CursorScreenY(), 1);
}

// A message kept without its padding is shown exactly as the same text padded by hand, and one
// of the whole room (73 characters) still fills the width.
TEST_F(BoxesTest, MessageBoxPadsAMessageKeptWithoutItsBlanks) {
  for (const std::string& text : {NoEntriesText(), std::string(73, 'm')}) {
    Keys(Type("x"));
    MessageBox(" " + text + " ");
    const std::string byHand = Text(1, 11, 80);
    Keys(Type("x"));
    MessageBox(text, BoxPadding::OneBlank);
    EXPECT_EQ(Text(1, 11, 80), byHand) << text;
    // Two rows that are wrong in the same way would also be equal, so the text itself is looked
    // for too.
    EXPECT_NE(byHand.find(" " + text + " "), std::string::npos) << text;
  }
}

// A message built from a long typed name must not push the box off the screen.
TEST_F(BoxesTest, MessageBoxKeepsTooLongAndTooShortTextsInsideTheScreen) {
  // A text is cut at 75 characters or filled with blanks up to 16; left is the first column of the
  // resulting box.
  struct Case {
    std::string msg, shown;
    int left;
  } cases[] = {
      {" File " + std::string(70, 'n') + " not found!", " File " + std::string(69, 'n'), 1},
      {"short", "short           ", 30},
  };
  for (const Case& c : cases) {
    session = test::StartSession();
    // Blue is not a colour of the box, so one that is a row too tall shows up in row 9 or 15.
    SetBackColour(Blue);
    ClearWindow();
    ScriptedTerminal terminal(Type("x"));
    UseTerminal(&terminal);
    MessageBox(c.msg);
    // The box covers w + 1 columns: 75 characters give 79 and columns 1 to 80, 16 characters give
    // 20 and columns 30 to 50.
    const int w = static_cast<int>(c.shown.size()) + 4;
    EXPECT_EQ(Text(c.left + 2, 11, static_cast<int>(c.shown.size())), c.shown) << Dump();
    EXPECT_EQ(Text(c.left, 10, w + 1), " \xC9" + std::string(static_cast<std::size_t>(w - 3), '\xCD') + "\xBB ");
    EXPECT_EQ(Text(c.left + w / 2 - 8, 13, 14), "Hit any key...");
    EXPECT_EQ(Text(c.left, 14, w + 1), " \xC8" + std::string(static_cast<std::size_t>(w - 3), '\xCD') + "\xBC ");
    EXPECT_EQ(Bg(c.left, 9), Blue);
    EXPECT_EQ(Bg(c.left, 15), Blue);
  }
  // The terminal of the last pass no longer exists here, so the console must not go on using it.
  UseTerminal(&Terminal());
}

TEST_F(BoxesTest, AskYesNoKeepsTooLongAndTooShortQuestionsInsideTheScreen) {
  struct Case {
    std::string question, shown;
    int left;
  } cases[] = {
      {std::string(80, 'q'), std::string(72, 'q'), 1},
      {"Ok?", "Ok?          ", 30},
  };
  for (const Case& c : cases) {
    session = test::StartSession();
    SetBackColour(Blue);
    ClearWindow();
    ScriptedTerminal terminal(Type("y"));
    UseTerminal(&terminal);
    EXPECT_EQ(AskYesNo(8, c.question), 'Y');
    // A question takes three columns more than a message: 72 characters give 79 and columns 1 to
    // 80, 13 give 20 and columns 30 to 50.
    const int w = static_cast<int>(c.shown.size()) + 7;
    EXPECT_EQ(Text(c.left + 4, 9, static_cast<int>(c.shown.size())), c.shown) << Dump();
    // Half the width past the first column is column 40 for both cases, so the prompt starts in
    // column 33 whatever the question.
    EXPECT_EQ(Text(c.left + w / 2 - 7, 11, 16), "Yes or No (Y/N)?");
    EXPECT_EQ(Ch(c.left + 1, 11), '\xBA');
    EXPECT_EQ(Ch(c.left + w - 1, 11), '\xBA');
    EXPECT_EQ(Text(c.left, 8, w + 1), " \xC9" + std::string(static_cast<std::size_t>(w - 3), '\xCD') + "\xBB ");
    EXPECT_EQ(Text(c.left, 13, w + 1), " \xC8" + std::string(static_cast<std::size_t>(w - 3), '\xCD') + "\xBC ");
    EXPECT_EQ(Bg(c.left, 7), Blue);
    EXPECT_EQ(Bg(c.left, 14), Blue);
  }
  UseTerminal(&Terminal());
}

TEST_F(BoxesTest, AskYesNoIsSizedFromItsQuestion) {
  const std::string question = " Unsaved changes made! Do you still want to QUIT? ";
  Keys(Type("y"));
  EXPECT_EQ(AskYesNo(8, question), 'Y');
  for (int y = 8; y <= 13; ++y) ASSERT_TRUE(Colours(12, 69, y, Yellow, Green)) << y;
  EXPECT_EQ(Bg(11, 8), session.palette.back);
  EXPECT_EQ(Bg(70, 8), session.palette.back);
  EXPECT_EQ(Text(12, 8, 58), " \xC9" + std::string(54, '\xCD') + "\xBB ");
  EXPECT_EQ(Text(16, 9, 50), question);
  EXPECT_EQ(Text(13, 9, 3), "\xBA  ");
  EXPECT_EQ(Text(33, 11, 16), "Yes or No (Y/N)?");
  EXPECT_EQ(Text(12, 13, 58), " \xC8" + std::string(54, '\xCD') + "\xBC ");
}

TEST_F(BoxesTest, AskYesNoOfSeventyTwoCharactersFillsTheWidth) {
  Keys(Type("n"));
  EXPECT_EQ(AskYesNo(3, std::string(72, 'q')), 'N');
  EXPECT_TRUE(Colours(1, 80, 3, Yellow, Green));
  EXPECT_EQ(Text(5, 4, 72), std::string(72, 'q'));
}

TEST_F(BoxesTest, AskYesNoWaitsForYOrN) {
  // left counts the keys still unread after the answer: of "Yn" only the Y is taken. Keys that are
  // no answer are passed over without closing the box, and Alt+Q is one of them because its code,
  // 16, is neither letter.
  struct Case {
    KeyScript keys;
    char answer;
    std::size_t left;
  } cases[] = {
      {Return + Escape + Type("5") + Fn(1) + Type("y"), 'Y', 0},
      {Type("N"), 'N', 0},
      {Type("Yn"), 'Y', 1},
      {Ext(89), 'Y', 0},  // an extended key with the code of Y counts as Y
      {Ext(78), 'N', 0},
      {Alt('q') + Type("n"), 'N', 0},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal(c.keys);
    UseTerminal(&terminal);
    EXPECT_EQ(AskYesNo(8, " Question? "), c.answer);
    EXPECT_EQ(terminal.KeysLeft(), c.left);
  }
  UseTerminal(&Terminal());
}

TEST_F(BoxesTest, DrawFrameLeavesItsInsideAlone) {
  SetBackColour(Black);
  ClearWindow();
  WriteAt(10, 10, "inside");
  // The third argument is the right column, but the fourth is counted from the top row: 2 + 21
  // puts the lower edge in row 23.
  DrawFrame(3, 2, 78, 21);
  EXPECT_EQ(Text(3, 2, 76), "\xC9" + std::string(74, '\xCD') + "\xBB");
  EXPECT_EQ(Text(3, 23, 76), "\xC8" + std::string(74, '\xCD') + "\xBC");
  for (int y = 3; y <= 22; ++y) {
    ASSERT_EQ(Ch(3, y), '\xBA');
    ASSERT_EQ(Ch(78, y), '\xBA');
  }
  EXPECT_EQ(Text(10, 10, 6), "inside");
  EXPECT_EQ(Ch(2, 2), ' ');
  EXPECT_EQ(Ch(79, 23), ' ');
  EXPECT_EQ(Ch(3, 24), ' ');
}

}  // namespace
}  // namespace gw
