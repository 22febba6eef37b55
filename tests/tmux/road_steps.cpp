/*
 * Takes the program from its start box to the menu and through Create, sending keys and then
 * waiting for the screen they should lead to. The void steps use ASSERT_*, which returns only from
 * the step itself, so a step that calls another one holding assertions wraps it in
 * ASSERT_NO_FATAL_FAILURE to stop as well. The helpers at the end need no session: they build and
 * measure 80-column rows of UTF-8 text.
 */
#include "tmux/road_steps.h"

#include "screens/console/boxes.h"
#include "shell/command_table.h"

namespace gw::test {

void TmuxTest::SetUp() {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
}

void ToHomeScreen(TmuxSession& s, const std::string& key) {
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  s.Press({key});
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  ASSERT_TRUE(s.WaitForRow(20, ItemText(PrintItem)));
}

void ToHomeMenu(TmuxSession& s, const std::string& key) {
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s, key));
  ASSERT_TRUE(MenuOn(s, CreateItem));
}

testing::AssertionResult ShowsGolden(TmuxSession& s, const GoldenFile& golden) {
  // On timeout the verdict comes from a new capture, not from the last one polled.
  if (s.WaitUntil([&] { return DifferingCells(s.Cells(), golden) == 0; })) return testing::AssertionSuccess();
  return Matches(s.Cells(), golden);
}

std::string ItemText(MenuItem item) { return LabelOf(*CommandOf(item)); }

bool MenuHighlights(TmuxSession& s, MenuItem item) {
  // Item n stands on row 6 + 2n: item 1 on row 8, item 7 on row 20, the two rows the waits for the
  // whole menu look at.
  return s.ColourAt(6 + 2 * ItemNumber(item), 23) == CellColours{White, Cyan};
}

testing::AssertionResult MenuOn(TmuxSession& s, MenuItem item) {
  return s.WaitUntil([&] { return MenuHighlights(s, item); });
}

testing::AssertionResult WaitForMenuOn(TmuxSession& s, MenuItem item) {
  if (testing::AssertionResult shown = s.WaitForRow(8, ItemText(CreateItem)); !shown) return shown;
  if (testing::AssertionResult shown = s.WaitForRow(20, ItemText(PrintItem)); !shown) return shown;
  // WaitUntil's own message names no item, so it is replaced here.
  if (!MenuOn(s, item))
    return testing::AssertionFailure() << "the menu should open on item " << item << ":\n" << s.Screen();
  return testing::AssertionSuccess();
}

void Choose(TmuxSession& s, MenuItem item) {
  s.Type(std::to_string(ItemNumber(item)));
  // A failure returns before Return is sent, so a wrong item is never started.
  ASSERT_TRUE(MenuOn(s, item));
  s.Press({"Enter"});
}

void Reply(TmuxSession& s, const std::string& text) {
  if (!text.empty()) s.Type(text);
  s.Press({"Enter"});
}

void PastSavedMessage(TmuxSession& s, const std::string& file) {
  ASSERT_TRUE(s.WaitForRow(6, " Saved as " + file + ". Press any key to continue."));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

void AnswerCreate(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down) {
  ASSERT_NO_FATAL_FAILURE(Choose(s, CreateItem));
  ASSERT_TRUE(s.WaitForRow(4, "Input the crossnumber title (max. 38 characters), type QUIT to abandon:"));
  Reply(s, title);
  ASSERT_TRUE(s.WaitForRow(10, "Number of squares across, max: 24... "));
  Reply(s, across);
  ASSERT_TRUE(s.WaitFor("Number of squares down, max: 14..."));
  Reply(s, down);
}

void StartCreate(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down) {
  ASSERT_NO_FATAL_FAILURE(AnswerCreate(s, title, across, down));
  ASSERT_TRUE(s.WaitForRow(4, "Please enter your list of numbers (<RETURN> to finish):"));
}

void TypeEntries(TmuxSession& s, const std::vector<std::string>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Screen() ends each row with a newline, so the leading "\n" ties the prompt to the start of a
    // row: "1: " is not found inside "11: ".
    ASSERT_TRUE(s.WaitFor("\n" + std::to_string(i + 1) + ": "));
    Reply(s, entries[i]);
  }
  ASSERT_TRUE(s.WaitFor("\n" + std::to_string(entries.size() + 1) + ": "));
}

void CreatePuzzle(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down,
                  const std::vector<std::string>& entries) {
  ASSERT_NO_FATAL_FAILURE(StartCreate(s, title, across, down));
  ASSERT_NO_FATAL_FAILURE(TypeEntries(s, entries));
  // An empty reply ends the entry list.
  Reply(s, "");
  if (entries.size() >= 2) {
    ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
    s.Type("x");
  }
  ASSERT_TRUE(WaitForMenuOn(s, EnterCluesItem));
}

std::string Repeat(const std::string& text, int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += text;
  return line;
}

std::string Line(std::initializer_list<std::pair<int, std::string>> texts) {
  std::vector<std::string> cells(80, " ");
  for (const auto& [column, text] : texts) {
    // Columns count from 1. A later text overwrites an earlier one where they meet.
    std::size_t col = static_cast<std::size_t>(column - 1);
    for (std::size_t i = 0; i < text.size(); ++col) {
      // Bytes of the form 10xxxxxx continue a character, so "─" (E2 94 80) has length 3 and fills
      // one cell.
      std::size_t length = 1;
      while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
      // at() throws for a column outside 1 to 80 instead of writing past the row.
      cells.at(col) = text.substr(i, length);
      i += length;
    }
  }
  std::string row;
  for (const std::string& cell : cells) row += cell;
  return row;
}

std::string Centred(const std::string& text) {
  // Needs at most 80 bytes, as the subtraction is unsigned. An odd blank goes to the right: 5
  // letters get 37 before and 38 after.
  const std::size_t before = (80 - text.size()) / 2;
  return std::string(before, ' ') + text + std::string(80 - before - text.size(), ' ');
}

int ScreenColumn(const std::string& row, std::size_t at) {
  int column = 1;
  // Counts the characters that start before the byte: in "│ab" the b is at byte 4, after two
  // characters, so its column is 3.
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  return column;
}

}  // namespace gw::test
