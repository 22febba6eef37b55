// The proof of logic clues in the program: the box after Enter clues, the question before
// Print when the clues do not give one solution, and F3 offering logic clues after the
// suggestions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editing_test.h"
#include "engines/logic/logic_generator.h"
#include "engines/suggestions/clue_suggestions.h"
#include "logic/logic_fixture.h"
#include "screens/console/boxes.h"
#include "screens/editing/enter_clues.h"
#include "screens/printing/print_puzzle.h"
#include "support/golden_test.h"
#include "support/scoped_env.h"

namespace gw::test {
namespace {

const GoldenFile ProofOne{"editing", "logic_proof_one", ColourLegend};
const GoldenFile ProofSeveral{"editing", "logic_proof_several", ColourLegend};
const GoldenFile PrintQuestion{"editing", "logic_print_question", ColourLegend};

// 1 Across 123 and 1 Down 125, sharing their first square.
const std::vector<std::string> Corner = {"123", "2..", "5.."};

class LogicProofTest : public GoldenTest<EditingTest> {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    // Replaces the puzzle after the base class has set up, with Corner's grid and no clues yet.
    puzzle = LogicPuzzle(Corner, {});
  }
  // Unset while a test runs, so that a level in the user's environment cannot change the
  // suggestions that F3 steps through.
  ScopedEnv level{"GRIDWISE_CLUE_LEVEL", std::nullopt};
};

TEST_F(LogicProofTest, EnterCluesEndsWithTheProofOfTheLogicClues) {
  // 125 is the one three-digit cube that starts with 1, so the two clues give a single solution.
  EXPECT_TRUE(WaitsOn(EnterClues, Line("100 + 23") + Line("A cube"), ProofOne));

  ResetConsole();
  session = StartSession();
  puzzle = LogicPuzzle(Corner, {});
  // Several squares start with 1, such as 121 and 144, so this clue leaves more than one solution.
  EXPECT_TRUE(WaitsOn(EnterClues, Line("123") + Line("A square"), ProofSeveral));

  ResetConsole();
  session = StartSession();
  puzzle = LogicPuzzle(Corner, {});
  // The last Return answers the box of the proof; EnterClues then returns and leaves Print as the
  // menu's choice.
  Keys(Line("123") + Line("A square") + Return);
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(LogicProofTest, PrintAsksFirstWhenTheCluesDoNotGiveOneSolution) {
  puzzle.Entries[1].Clue = "123";
  puzzle.Entries[2].Clue = "A square";
  EXPECT_TRUE(WaitsOn(PrintPuzzle, KeyScript(Return), PrintQuestion));
  // PrintPuzzle runs again from its start, so the script repeats the Return that led to the
  // question before it answers no.
  Keys(KeyScript(Return) + Type("n"));
  EXPECT_FALSE(RunOutOfKeys(PrintPuzzle));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
}

TEST_F(LogicProofTest, F3OffersTheLogicCluesAfterTheSuggestions) {
  const std::vector<std::string> suggestions = SuggestClues("123", DefaultClueLevel);
  const std::vector<std::string> offers = LogicClueOffers(puzzle, 1);
  ASSERT_FALSE(offers.empty());
  KeyScript keys;
  // One press for each suggestion and one more, so four suggestions take five presses to reach the
  // first logic clue.
  for (std::size_t i = 0; i <= suggestions.size(); ++i) keys += Fn(3);
  Keys(keys + Return);
  // The keys run out because entry 2 still waits for its clue; entry 1 has been stored by then.
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, offers.front());
}

}  // namespace
}  // namespace gw::test
