/*
 * Drives the clue and Print dialogues by keys, checking the screen before and after each key so
 * that no key is typed ahead of its prompt. The steps start from the main menu: GiveClues leaves
 * it on Print, Print goes through both questions with Answer, and ExpectMessage clears a box and
 * checks where the menu lands. A failed ASSERT ends only the step it stands in, and the test goes
 * on unless it checks for fatal failures.
 */
#include "tmux/print_steps.h"

#include "screens/console/boxes.h"
#include "tmux/road_steps.h"

namespace gw::test {

void GiveClues(TmuxSession& s, const std::vector<std::string>& entries, const std::vector<std::string>& clues) {
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(1, "Enter the clues"));
  for (std::size_t k = 0; k < clues.size(); ++k) {
    ASSERT_TRUE(s.WaitFor(std::to_string(k + 1) + ". " + entries[k]));
    Reply(s, clues[k]);
  }
  // An empty reply at the first entry without a clue brings up the question; with a clue for each
  // entry the menu returns by itself.
  if (clues.size() < entries.size()) {
    ASSERT_TRUE(s.WaitFor(std::to_string(clues.size() + 1) + ". " + entries[clues.size()]));
    Reply(s, "");
    ASSERT_TRUE(s.WaitFor("Have you finished entering clues? "));
    s.Type("Y");
  }
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

void Answer(TmuxSession& s, const std::string& question, const std::string& key) {
  ASSERT_TRUE(s.WaitFor(question));
  const int row = 9;  // asked at row 8: the frame, then the text
  ASSERT_NE(s.Row(row).find(question), std::string::npos) << s.Screen();
  EXPECT_EQ(s.ColourAt(row, 40), (CellColours{Yellow, Green}));
  s.Type(key);
  // Waits until the question is gone, so that the next step can't match the old box. Where a
  // message comes over the question, tests type the key themselves.
  ASSERT_TRUE(s.WaitForGone(question));
}

void Print(TmuxSession& s, const std::string& blank, const std::string& solution) {
  Choose(s, PrintItem);
  Answer(s, BlankQuestion, blank);
  Answer(s, SolutionQuestion, solution);
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

void ExpectMessage(TmuxSession& s, const std::string& text, MenuItem item) {
  ASSERT_TRUE(s.WaitFor(text));
  const std::vector<std::string> rows = s.Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t at = rows[r].find(text);
    if (at == std::string::npos) continue;
    // Rows count from 0 in the vector and from 1 on the screen. ScreenColumn already counts from
    // 1, so + 1 samples the second character, which lies inside the frame when text begins with ║.
    EXPECT_EQ(s.ColourAt(static_cast<int>(r) + 1, ScreenColumn(rows[r], at) + 1), (CellColours{White, Red}))
        << s.Screen();
  }
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, item));
}

}  // namespace gw::test
