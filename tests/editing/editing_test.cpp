/*
 * Fills the puzzle's entry list for the tests. Slots count from 1 but the texts from 0, and
 * existing clues are left alone.
 */
#include "editing/editing_test.h"

namespace gw::test {

void EditingTest::SetEntries(Puzzle& puzzle, const std::vector<std::string>& texts) {
  puzzle.EntryCount = static_cast<int>(texts.size());
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    Entry& entry = puzzle.Entries[i];
    entry.Text = texts[i - 1];
    entry.Dir = 'A';
    entry.Col = 1;
    // Entries beyond the grid's height share row 1, keeping rows in range.
    entry.Row = i <= MaxGridHeight ? i : 1;
  }
}

void EditingTest::SetNumberedEntries(int count) {
  std::vector<std::string> texts;
  for (int i = 1; i <= count; ++i) texts.push_back(NumberedText(i));
  SetEntries(puzzle, texts);
}

}  // namespace gw::test
