// F3 at the clue replies of Enter clues and Edit clues and title: the entry's suggested clues,
// one after the other round the list, echoed as if typed, to be edited or taken with Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editing_test.h"
#include "engines/logic/logic_generator.h"
#include "engines/suggestions/clue_suggestions.h"
#include "screens/console/boxes.h"
#include "screens/editing/edit_clues.h"
#include "screens/editing/enter_clues.h"
#include "support/scoped_env.h"

namespace gw::test {
namespace {

const KeyPress F3 = Fn(3);

class ClueReplyTest : public EditingTest {
 protected:
  // The reply of Enter clues for entry 1, from column 22 of row 5, as long as text.
  static std::string EnterReply(const std::string& text) { return Text(22, 5, static_cast<int>(text.size()) + 3); }
  static std::string Shown(const std::string& text) { return text + "   "; }

 private:
  ScopedEnv level_{"GRIDWISE_CLUE_LEVEL", std::nullopt};
};

TEST_F(ClueReplyTest, EnterCluesTakesTheSuggestionsInTurnRoundTheList) {
  SetEntries(puzzle, {"12345", "57"});
  const std::vector<std::string> clues = SuggestClues("12345", 2);
  ASSERT_GE(clues.size(), 3u);
  Keys(KeyScript(F3));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(EnterReply(clues[0]), Shown(clues[0]));
  EXPECT_TRUE(Colours(22, 21 + static_cast<int>(clues[0].size()), 5, LightGrey, Blue));
  EXPECT_EQ(CursorScreenX(), 22 + static_cast<int>(clues[0].size()));

  ResetConsole();
  session = StartSession();
  SetEntries(puzzle, {"12345", "57"});
  Keys(KeyScript(F3) + F3);
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(EnterReply(clues[1]), Shown(clues[1])) << "the second replaces the first, blanks and all";

  // Round the list, then Return takes what is shown like a typed clue.
  ResetConsole();
  session = StartSession();
  SetEntries(puzzle, {"12345", "57"});
  // The logic clues of the placed entry follow the suggestions.
  const std::size_t offers = LogicClueOffers(puzzle, 1).size();
  KeyScript keys;
  for (std::size_t i = 0; i <= clues.size() + offers; ++i) keys += F3;
  Keys(keys + Return);
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, clues[0]);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(ClueReplyTest, ASuggestionReplacesWhatIsTypedAndBackspaceEditsIt) {
  SetEntries(puzzle, {"57", "64"});
  const std::string first = SuggestClues("57", 2)[0];
  Keys(Type("my own") + F3 + Backspace + Backspace + Type("99") + Return + Type("abc") + F3 + Return);
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  const std::string edited = first.substr(0, first.size() - 2) + "99";
  EXPECT_EQ(puzzle.Entries[1].Clue, edited);
  EXPECT_EQ(puzzle.Entries[2].Clue, SuggestClues("64", 2)[0]);
  EXPECT_EQ(Text(22, 5, static_cast<int>(edited.size()) + 2), edited + "  ");
  EXPECT_EQ(Terminal().Bells(), 0);
}

TEST_F(ClueReplyTest, ASuggestionTakesTheWholeOfAWrappedReplyOff) {
  const std::string entry = "123456789012345678901234";
  SetEntries(puzzle, {entry, "57"});
  const std::string clue = SuggestClues(entry, 2).at(0);
  // The reply starts in column 30 of the window from column 2: 51 characters on row 5.
  Keys(Type(std::string(70, 'a')) + F3);
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  const std::string shown = Text(30, 5, 51) + Text(2, 6, 79);
  std::string expected = clue;
  expected.resize(shown.size(), ' ');
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(CursorScreenY(), clue.size() < 51 ? 5 : 6);
}

TEST_F(ClueReplyTest, AnEntryWithoutSuggestionsRingsTheBellAndKeepsTheReply) {
  SetEntries(puzzle, {"0123", "57"});
  Keys(Type("ab") + F3 + F3 + Type("c"));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(Terminal().Bells(), 2);
  EXPECT_EQ(EnterReply("abc"), Shown("abc"));
  EXPECT_EQ(CursorScreenX(), 25);
}

TEST_F(ClueReplyTest, TheLevelComesFromTheEnvironment) {
  for (const char* level : {"1", "3"}) {
    ResetConsole();
    session = StartSession();
    const ScopedEnv chosen("GRIDWISE_CLUE_LEVEL", level);
    SetEntries(puzzle, {"4096", "57"});
    Keys(F3 + Return);
    EXPECT_TRUE(RunOutOfKeys(EnterClues));
    EXPECT_EQ(puzzle.Entries[1].Clue, SuggestClues("4096", level[0] - '0')[0]) << level;
  }
}

TEST_F(ClueReplyTest, EditCluesPutsTheSuggestionUnderNewClue) {
  SetEntries(puzzle, {"1000", "391"});
  puzzle.Entries[2].Clue = "Old";
  const std::vector<std::string> clues = SuggestClues("391", 2);
  Keys(Line("2") + F3 + F3);
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  // Row 8 of the input box, screen row 19 from column 23, green on black as the reply.
  EXPECT_EQ(Text(23, 19, 32), clues[1] + std::string(32 - clues[1].size(), ' '));
  EXPECT_TRUE(Colours(23, 22 + static_cast<int>(clues[1].size()), 19, LightGrey, Black));

  ResetConsole();
  session = StartSession();
  SetEntries(puzzle, {"1000", "391"});
  Keys(Line("2") + F3 + F3 + Return + Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  std::string stored = clues[1];
  if (stored[0] >= 'a' && stored[0] <= 'z') stored[0] = static_cast<char>(stored[0] - 'a' + 'A');
  EXPECT_EQ(puzzle.Entries[2].Clue, stored) << "taken like a typed clue, its first letter a capital";
}

TEST_F(ClueReplyTest, EditCluesRingsTheBellForALeadingZero) {
  SetEntries(puzzle, {"1000", "0391"});
  Keys(Line("2") + F3 + Return + Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Terminal().Bells(), 1);
  EXPECT_EQ(puzzle.Entries[2].Clue, "");
}

}  // namespace
}  // namespace gw::test
