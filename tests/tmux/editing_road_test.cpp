// The real program in a real terminal, as a new user goes after creating a puzzle:
// clues for every entry, one clue and the title fixed, entries added, replaced and
// deleted, the grid size changed, and the puzzle built again.
#include <string>
#include <utility>
#include <vector>

#include "screens/console/boxes.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

// The colours of the menu tags that are not highlighted.
constexpr CellColours ColourText{LightGrey, Blue};

class EditingTerminalRoadTest : public TmuxTest {};

// text starting in column col of an otherwise blank row of 80 columns.
std::string At(int col, const std::string& text) { return Line({{col, text}}); }

// Columns from to to of a row that holds no line-drawing characters.
std::string Columns(TmuxSession& s, int row, int from, int to) { return s.Row(row).substr(from - 1, to - from + 1); }

// n characters a, b, c, ... z, a, ...
std::string Letters(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// The yellow prompt of clue k: its number, the entry padded to 16 and a blank.
std::string CluePrompt(int k, std::string entry) {
  if (entry.size() < 16) entry.resize(16, ' ');
  return std::to_string(k) + ". " + entry + " ";
}

// Types a reply that the screen refuses, and waits until the input box has taken it
// away again, so that the next reply is not read before it.
void Refused(TmuxSession& s, int row, int col, const std::string& reply) {
  s.Type(reply);
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, row, col, col + reply.size() - 1) == reply; }));
  s.Press({"Enter"});
  ASSERT_TRUE(
      s.WaitUntil([&] { return Columns(s, row, col, col + reply.size() - 1) == std::string(reply.size(), ' '); }));
}

// Clues for every entry through item 2, leaving the menu on item 7.
void EnterClues(TmuxSession& s, const std::vector<std::string>& clues) {
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(1, "Enter the clues"));
  for (const std::string& clue : clues) Reply(s, clue);
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

TEST_F(EditingTerminalRoadTest, CluesForEveryEntryWithTheQuestionsOnTheWay) {
  TmuxSession s;
  const std::string seventeen = "12345678901234567";
  ToHomeMenu(s);
  CreatePuzzle(s, "Road test", "", "", {"1357", seventeen, "246802"});

  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(5, "1. " + seventeen));
  EXPECT_EQ(s.Row(1), At(33, "Enter the clues"));
  EXPECT_EQ(s.Row(2), At(27, "[max. 96 characters per clue]"));
  EXPECT_EQ(s.Row(3), At(2, "<RETURN> only to finish             |"));
  EXPECT_EQ(s.Row(4), At(38, "|"));
  EXPECT_EQ(s.ColourAt(1, 33), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(2, 27), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(3, 2), ColourText);
  EXPECT_EQ(s.ColourAt(3, 38), (CellColours{LightMagenta, Blue}));
  EXPECT_EQ(s.ColourAt(4, 38), (CellColours{LightMagenta, Blue}));
  EXPECT_EQ(s.ColourAt(5, 2), (CellColours{Yellow, Blue}));

  // The entry of 17 digits pushes its reply one column right of the others.
  s.Type("the first");
  ASSERT_TRUE(s.WaitForRow(5, "the first"));
  EXPECT_EQ(s.Row(5), At(2, CluePrompt(1, seventeen) + "the first"));
  EXPECT_EQ(s.ColourAt(5, 23), ColourText);
  s.Press({"Enter"});

  // A clue of 100 characters: its first 96 end under the bars, in column 38.
  ASSERT_TRUE(s.WaitForRow(6, "2. 246802"));
  const std::string hundred = Letters(100);
  s.Type(hundred);
  ASSERT_TRUE(s.WaitForRow(7, hundred.substr(59)));
  EXPECT_EQ(s.Row(6), At(2, CluePrompt(2, "246802") + hundred.substr(0, 59)));
  s.Press({"Enter"});

  // The empty reply asks whether the clues are finished; N redraws the clues so far.
  ASSERT_TRUE(s.WaitForRow(8, "3. 1357"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(9, "Have you finished entering clues? "));
  EXPECT_EQ(s.Row(9), std::string(20, ' ') + "║  Have you finished entering clues?   ║" + std::string(20, ' '));
  EXPECT_EQ(s.ColourAt(9, 24), (CellColours{Yellow, Green}));
  s.Type("n");
  ASSERT_TRUE(s.WaitForGone("Have you finished"));
  ASSERT_TRUE(s.WaitForRow(8, "3. 1357"));
  EXPECT_EQ(s.Row(5), At(2, CluePrompt(1, seventeen) + "the first"));
  EXPECT_EQ(s.Row(6), At(2, CluePrompt(2, "246802") + hundred.substr(0, 59)));
  EXPECT_EQ(s.Row(7), At(2, hundred.substr(59, 37)));
  EXPECT_EQ(s.Row(8), At(2, CluePrompt(3, "1357")));
  EXPECT_EQ(s.Row(9), At(1, ""));
  Reply(s, "the third");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));

  // Again: the restart question counts the clues; Y, then an empty reply and Y keep them.
  const std::string restart = "3 words have got clues. Do you want to start again with new clues? ";
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(9, restart));
  s.Type("y");
  ASSERT_TRUE(s.WaitForRow(5, "1. " + seventeen));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(9, "Have you finished entering clues? "));
  s.Type("y");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));

  // Every clue is still there, so the question counts three again; N leads to item 3.
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(9, restart));
  s.Type("n");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
  EXPECT_EQ(s.ColourAt(20, 23), ColourText);
}

TEST_F(EditingTerminalRoadTest, FixingOneClueAndTheTitle) {
  TmuxSession s;
  // 9999 shares no digit with the others, so it stays out of the grid.
  ToHomeMenu(s);
  CreatePuzzle(s, "sums for 7b", "", "", {"24680", "9999", "123456"});
  EnterClues(s, {"first", "second", "third"});

  Choose(s, EditCluesItem);
  ASSERT_TRUE(s.WaitForRow(7, "Enter number (0 to end, T for title):"));
  EXPECT_EQ(s.Row(1), At(1, ""));
  EXPECT_EQ(s.Row(2), At(24, "Editing the Clues for: sums for 7b"));
  EXPECT_EQ(s.ColourAt(2, 24), (CellColours{LightGreen, Blue}));
  // Two magenta columns: entries 1 and 2 on the left, 3 and the spare slot on the right.
  EXPECT_EQ(Columns(s, 4, 1, 17), " 1: 123456       ");
  EXPECT_EQ(Columns(s, 5, 1, 17), " 2: 24680        ");
  EXPECT_EQ(Columns(s, 6, 1, 17), std::string(17, ' '));
  EXPECT_EQ(Columns(s, 4, 65, 80), " 3: 9999        ");
  EXPECT_EQ(Columns(s, 5, 65, 80), " 4: (Available) ");
  EXPECT_EQ(Columns(s, 6, 65, 80), std::string(16, ' '));
  EXPECT_EQ(s.ColourAt(4, 2), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(5, 2), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(4, 66), (CellColours{LightCyan, Magenta}));
  EXPECT_EQ(s.ColourAt(5, 66), (CellColours{LightCyan, Magenta}));
  EXPECT_EQ(s.ColourAt(25, 17).bg, Magenta);
  EXPECT_EQ(s.ColourAt(25, 65).bg, Magenta);
  EXPECT_EQ(s.ColourAt(25, 18).bg, Blue);
  EXPECT_EQ(Columns(s, 7, 18, 64), " Enter number (0 to end, T for title):         ");
  EXPECT_EQ(s.ColourAt(7, 18), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(7, 64), (CellColours{Yellow, Magenta}));
  for (const auto& [row, col] : {std::pair{12, 23}, {21, 54}}) EXPECT_EQ(s.ColourAt(row, col).bg, Black);
  EXPECT_EQ(s.ColourAt(11, 23).bg, Blue);
  EXPECT_EQ(s.ColourAt(12, 55).bg, Blue);

  // The spare slot's number and T5 are refused; only two characters count.
  Refused(s, 12, 23, "4");
  Refused(s, 12, 23, "T5");
  Reply(s, "2");
  ASSERT_TRUE(s.WaitForRow(10, "Number: 24680"));
  EXPECT_EQ(Columns(s, 10, 23, 54), "Number: 24680                   ");
  EXPECT_EQ(s.ColourAt(10, 23), (CellColours{LightGreen, Black}));
  EXPECT_EQ(Columns(s, 12, 23, 54), "Old clue...                     ");
  EXPECT_EQ(Columns(s, 13, 23, 54), "second                          ");
  EXPECT_EQ(Columns(s, 16, 23, 54), " <RETURN> only to accept this.  ");
  EXPECT_EQ(Columns(s, 18, 23, 54), "New clue...                     ");
  EXPECT_EQ(s.ColourAt(12, 23), (CellColours{LightGreen, Black}));
  EXPECT_EQ(s.ColourAt(13, 23), (CellColours{LightGrey, Black}));
  EXPECT_EQ(s.ColourAt(16, 24), (CellColours{LightGrey, Black}));
  EXPECT_EQ(s.ColourAt(18, 23), (CellColours{LightGreen, Black}));

  // A reply of 120 characters fills four rows from row 8 of the box, which scrolls.
  const std::string reply = Letters(120);
  s.Type(reply);
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 21, 23, 54) == reply.substr(96, 24) + std::string(8, ' '); }));
  EXPECT_EQ(Columns(s, 16, 23, 54), "                                ");
  EXPECT_EQ(Columns(s, 17, 23, 54), "New clue...                     ");
  EXPECT_EQ(Columns(s, 18, 23, 54), reply.substr(0, 32));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(10, "Next number..."));
  EXPECT_EQ(Columns(s, 10, 23, 54), "Next number...                  ");
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 12, 23, 54) == std::string(32, ' '); }));

  // T edits the title; leading blanks are kept as typed.
  Reply(s, "t");
  ASSERT_TRUE(s.WaitForRow(10, "Enter the new title:"));
  EXPECT_EQ(Columns(s, 10, 23, 54), " Enter the new title:           ");
  EXPECT_EQ(Columns(s, 12, 23, 54), "Old title...                    ");
  EXPECT_EQ(Columns(s, 13, 23, 54), "sums for 7b                     ");
  EXPECT_EQ(Columns(s, 14, 23, 54), std::string(32, ' '));
  EXPECT_EQ(Columns(s, 15, 23, 54), "New title...                    ");
  EXPECT_EQ(s.ColourAt(13, 23), (CellColours{LightGrey, Black}));
  EXPECT_EQ(s.ColourAt(15, 23), (CellColours{LightGreen, Black}));
  Reply(s, "  spaced out title for the class of seven b");
  ASSERT_TRUE(s.WaitForRow(10, "Next number..."));

  // The new clue was kept to 96 characters with a capital first letter.
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 12, 23, 54) == std::string(32, ' '); }));
  Reply(s, "2");
  ASSERT_TRUE(s.WaitForRow(12, "Old clue..."));
  EXPECT_EQ(Columns(s, 13, 23, 54), "A" + reply.substr(1, 31));
  EXPECT_EQ(Columns(s, 15, 23, 54), reply.substr(64, 32));
  EXPECT_EQ(Columns(s, 16, 23, 54), " <RETURN> only to accept this.  ");
  s.Press({"Enter"});  // keeps it
  ASSERT_TRUE(s.WaitForRow(10, "Next number..."));
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 12, 23, 54) == std::string(32, ' '); }));
  Reply(s, "0");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));

  // The title was cut to 38 characters, its leading blanks kept.
  Choose(s, EditCluesItem);
  ASSERT_TRUE(s.WaitForRow(7, "Enter number (0 to end, T for title):"));
  EXPECT_EQ(s.Row(2), At(10, "Editing the Clues for:   spaced out title for the class of se"));
  Reply(s, "2");
  ASSERT_TRUE(s.WaitForRow(12, "Old clue..."));
  EXPECT_EQ(Columns(s, 13, 23, 54), "A" + reply.substr(1, 31));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(10, "Next number..."));
  Reply(s, "0");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
}

TEST_F(EditingTerminalRoadTest, AddingReplacingAndDeletingEntriesAndANewGridSize) {
  TmuxSession s;
  ToHomeMenu(s);
  CreatePuzzle(s, "Mixed", "12", "10", {"24680", "9999", "123456"});

  Choose(s, EditEntriesItem);
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  EXPECT_EQ(s.Row(2), At(26, "Editing the numbers for: Mixed"));
  EXPECT_EQ(s.ColourAt(2, 26), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(Columns(s, 22, 18, 64), At(21, "The blue numbers are currently not used").substr(17, 47));
  EXPECT_EQ(Columns(s, 23, 18, 64), "       Type \"G\" to change the grid size        ");
  EXPECT_EQ(Columns(s, 24, 18, 60), "              Grid size: 12 by 10          ");
  EXPECT_EQ(s.ColourAt(22, 21), (CellColours{LightCyan, Blue}));
  EXPECT_EQ(s.ColourAt(23, 25), (CellColours{LightCyan, Blue}));
  EXPECT_EQ(s.ColourAt(24, 32), (CellColours{LightCyan, Blue}));
  EXPECT_EQ(Columns(s, 10, 20, 62), " Enter number, 0 to finish:                ");
  EXPECT_EQ(s.ColourAt(10, 20), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(10, 62), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(12, 22).bg, Black);
  EXPECT_EQ(s.ColourAt(14, 59).bg, Black);
  EXPECT_EQ(s.ColourAt(15, 22).bg, Blue);
  EXPECT_EQ(Columns(s, 4, 1, 17), " 1: 123456       ");
  EXPECT_EQ(Columns(s, 5, 1, 17), " 2: 24680        ");
  EXPECT_EQ(Columns(s, 4, 65, 80), " 3: 9999        ");
  EXPECT_EQ(Columns(s, 5, 65, 80), " 4: New number..");
  EXPECT_EQ(s.ColourAt(4, 2), (CellColours{Yellow, Magenta}));
  EXPECT_EQ(s.ColourAt(4, 66), (CellColours{LightCyan, Magenta}));
  EXPECT_EQ(s.ColourAt(5, 66), (CellColours{LightCyan, Magenta}));

  // Beyond the spare slot, and letters, are refused.
  Refused(s, 12, 22, "5");
  Refused(s, 12, 22, "x");

  // The spare slot adds an entry; letters and 30 digits are refused, each with why, and the
  // label shown again.
  Reply(s, "4");
  ASSERT_TRUE(s.WaitForRow(10, "Type in new number"));
  EXPECT_EQ(Columns(s, 10, 20, 62), " Type in new number" + std::string(24, ' '));
  EXPECT_EQ(s.ColourAt(10, 21), (CellColours{LightGreen, Black}));
  EXPECT_EQ(Columns(s, 12, 22, 59), At(1, " New number..").substr(0, 38));
  EXPECT_EQ(s.ColourAt(12, 23), (CellColours{LightGreen, Black}));
  // The box of three rows scrolls: why the reply was refused, and the label again.
  Reply(s, "12a");
  ASSERT_TRUE(s.WaitForRow(13, " New number.."));
  EXPECT_EQ(Columns(s, 12, 22, 59), At(1, " Digits only").substr(0, 38));
  EXPECT_EQ(s.ColourAt(12, 23), (CellColours{Yellow, Black}));
  EXPECT_EQ(s.ColourAt(13, 23), (CellColours{LightGreen, Black}));
  Reply(s, "1234 5678.901234567890123456789");
  ASSERT_TRUE(s.WaitForRow(12, " An answer needs 2 to 24 digits"));
  EXPECT_EQ(Columns(s, 13, 22, 59), At(1, " New number..").substr(0, 38));
  Reply(s, "1234 5678.9012345678901234");
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  EXPECT_EQ(Columns(s, 4, 1, 17), " 1: 123456       ");
  EXPECT_EQ(Columns(s, 5, 1, 17), " 2: 24680        ");
  EXPECT_EQ(Columns(s, 6, 1, 17), " 3: 9999         ");
  EXPECT_EQ(Columns(s, 4, 65, 80), " 4: 123456789012");
  EXPECT_EQ(Columns(s, 5, 65, 80), "345678901234    ");
  EXPECT_EQ(Columns(s, 6, 65, 80), " 5: New number..");
  EXPECT_EQ(s.ColourAt(4, 66), (CellColours{LightCyan, Magenta}));

  // One digit is refused, as Create refuses it; two replace entry 1, which keeps its colour
  // until the puzzle is built again.
  Reply(s, "1");
  ASSERT_TRUE(s.WaitForRow(10, "Type in new number,<RETURN> only to delete:"));
  EXPECT_EQ(Columns(s, 10, 20, 62), "Type in new number,<RETURN> only to delete:");
  EXPECT_EQ(Columns(s, 12, 22, 59), At(1, " 123456").substr(0, 38));
  Reply(s, "7");
  ASSERT_TRUE(s.WaitForRow(12, " An answer needs 2 to 24 digits"));
  EXPECT_EQ(Columns(s, 13, 22, 59), At(1, " 123456").substr(0, 38));
  Reply(s, "77");
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 4, 1, 17) == " 1: 77           "; }));
  EXPECT_EQ(s.ColourAt(4, 2), (CellColours{Yellow, Magenta}));

  // Return alone deletes entry 2; the rest move up and the columns split anew.
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  Reply(s, "2");
  ASSERT_TRUE(s.WaitForRow(12, " 24680"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 5, 1, 17) == " 2: 9999         "; }));
  EXPECT_EQ(Columns(s, 4, 1, 17), " 1: 77           ");
  EXPECT_EQ(Columns(s, 6, 1, 17), std::string(17, ' '));
  EXPECT_EQ(Columns(s, 4, 65, 80), " 3: 123456789012");
  EXPECT_EQ(Columns(s, 5, 65, 80), "345678901234    ");
  EXPECT_EQ(Columns(s, 6, 65, 80), " 4: New number..");

  // G: no default and no way out but a valid size.
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  Reply(s, "g");
  ASSERT_TRUE(s.WaitForRow(13, "Number of squares across, max: 24... "));
  EXPECT_EQ(Columns(s, 12, 22, 59), At(1, "Input the grid size:").substr(0, 38));
  EXPECT_EQ(s.ColourAt(12, 22), (CellColours{LightGreen, Black}));
  // Each refused reply scrolls the box, so the prompt stands on its second row again.
  const auto boxRow = [&](int row) { return Columns(s, row, 22, 59); };
  const auto boxed = [](const std::string& text) { return At(1, text).substr(0, 38); };
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitUntil([&] { return boxRow(12) == boxed(""); }));
  EXPECT_EQ(boxRow(13), boxed("Number of squares across, max: 24... "));
  Reply(s, "25");
  ASSERT_TRUE(s.WaitUntil([&] { return boxRow(12) == boxed("25"); }));
  EXPECT_EQ(boxRow(13), boxed("Number of squares across, max: 24... "));
  Reply(s, "8");
  ASSERT_TRUE(s.WaitUntil([&] { return boxRow(13) == boxed("Number of squares down, max: 14..."); }));
  EXPECT_EQ(boxRow(12), boxed(""));
  Reply(s, "15");
  ASSERT_TRUE(s.WaitUntil([&] { return boxRow(12) == boxed("15"); }));
  EXPECT_EQ(boxRow(13), boxed("Number of squares down, max: 14..."));
  Reply(s, "6");
  ASSERT_TRUE(s.WaitForRow(24, "Grid size: 8 by 6"));
  EXPECT_EQ(Columns(s, 24, 18, 60), "              Grid size: 8 by 6            ");

  // 0 builds the puzzle again and shows it; the 24 digits no longer fit.
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  Reply(s, "0");
  ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
  EXPECT_EQ(s.Row(2), At(10, "Your Crossword: Mixed"));
  EXPECT_EQ(Columns(s, 3, 60, 80), "Grid size:           ");
  EXPECT_EQ(Columns(s, 4, 60, 80), "8 by 6               ");
  EXPECT_EQ(Columns(s, 6, 60, 80), "Unused numbers:      ");
  // The unplaced entry of 24 digits runs on into the next row of the side panel.
  EXPECT_EQ(Columns(s, 8, 60, 80), "123456789012345678901");
  EXPECT_EQ(Columns(s, 9, 60, 80), "234                  ");
  EXPECT_NE(s.Row(24).find(". Press any key to continue."), std::string::npos);
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
}

TEST_F(EditingTerminalRoadTest, AMonochromeScreenHasNoHintAboutBlue) {
  TmuxSession s;
  ToHomeMenu(s, "b");
  CreatePuzzle(s, "Mono", "", "", {"1234", "2345"});
  Choose(s, EditEntriesItem);
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  EXPECT_EQ(s.Row(2), At(26, "Editing the numbers for: Mono"));
  EXPECT_EQ(Columns(s, 22, 18, 64), std::string(47, ' '));
  EXPECT_EQ(s.Screen().find("blue"), std::string::npos);
  EXPECT_EQ(Columns(s, 23, 18, 64), "       Type \"G\" to change the grid size        ");
  EXPECT_EQ(s.ColourAt(23, 25), (CellColours{LightCyan, Black}));
  EXPECT_EQ(s.ColourAt(24, 32), (CellColours{LightCyan, Black}));
  EXPECT_EQ(s.ColourAt(2, 28), (CellColours{LightGreen, Black}));
  EXPECT_EQ(s.ColourAt(4, 2).bg, Magenta);
  // Nothing picked: no construction and no display, straight back to the menu.
  Reply(s, "0");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
}

TEST_F(EditingTerminalRoadTest, DeletingEveryEntryBuildsAnEmptyPuzzle) {
  TmuxSession s;
  ToHomeMenu(s);
  CreatePuzzle(s, "Gone", "", "", {"1234", "2345"});
  Choose(s, EditEntriesItem);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
    Reply(s, "1");
    ASSERT_TRUE(s.WaitForRow(10, "Type in new number,<RETURN> only to delete:"));
    s.Press({"Enter"});
  }
  ASSERT_TRUE(s.WaitUntil([&] { return Columns(s, 4, 1, 17) == " 1: New number.. "; }));
  EXPECT_EQ(Columns(s, 4, 65, 80), std::string(16, ' '));
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  Reply(s, "0");
  // Construction without entries says so and waits for Return, then the empty grid.
  ASSERT_TRUE(s.WaitFor("error!! in FITwords"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
  EXPECT_EQ(s.Row(24), At(5, "All the numbers have been placed. Press any key to continue."));
  EXPECT_EQ(s.Row(2), At(10, "Your Crossword: Gone"));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitFor(" No words have been entered yet! "));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, CreateItem));
}

TEST_F(EditingTerminalRoadTest, AGridTooSmallForAnyEntryLeadsBackToItemFour) {
  TmuxSession s;
  ToHomeMenu(s);
  CreatePuzzle(s, "Small", "", "", {"1234", "2345"});
  Choose(s, EditEntriesItem);
  ASSERT_TRUE(s.WaitForRow(10, "Enter number, 0 to finish:"));
  Reply(s, "G");
  ASSERT_TRUE(s.WaitFor("Number of squares across"));
  Reply(s, "3");
  ASSERT_TRUE(s.WaitFor("Number of squares down"));
  Reply(s, "3");
  ASSERT_TRUE(s.WaitForRow(24, "Grid size: 3 by 3"));
  Reply(s, "0");
  ASSERT_TRUE(s.WaitFor("No words fit across the square!"));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, EditEntriesItem));
}

}  // namespace
}  // namespace gw::test
