// The editing screens whole, stage by stage: Create's question, prompts and entry list,
// Enter clues with its questions, and the list screens of Edit clues and title and Edit
// entries and grid size with each of their input stages.
#include <gtest/gtest.h>

#include <string>

#include "editing/editing_test.h"
#include "screens/console/boxes.h"
#include "screens/editing/create.h"
#include "screens/editing/edit_clues.h"
#include "screens/editing/edit_entries.h"
#include "screens/editing/enter_clues.h"
#include "support/golden_screen.h"

namespace gw::test {
namespace {

const Legend Colour = {{'.', LightGrey, Blue},    {'g', LightGreen, Blue},   {'G', LightGreen, Black},
                       {'b', LightGrey, Black},   {'y', Yellow, Green},      {'Y', Yellow, Blue},
                       {'m', LightMagenta, Blue}, {'P', Yellow, Magenta},    {'c', LightCyan, Magenta},
                       {'C', LightCyan, Blue},    {'r', White, Red},         {'o', Yellow, Black}};
const Legend Mono = {{'.', White, Black},       {'g', LightGreen, Black}, {'Y', Yellow, Black},
                     {'m', LightMagenta, Black}, {'P', Yellow, Magenta},  {'c', LightCyan, Magenta},
                     {'C', LightCyan, Black},    {'y', Yellow, Green}};

const GoldenFile CreateQuestion{"editing", "create_question", Colour};
const GoldenFile CreateTitle{"editing", "create_title", Colour};
const GoldenFile CreateSizes{"editing", "create_sizes", Colour};
const GoldenFile CreateEntries{"editing", "create_entries", Colour};
const GoldenFile CreateEntriesScrolled{"editing", "create_entries_scrolled", Mono};
const GoldenFile CluesAgain{"editing", "clues_again", Colour};
const GoldenFile CluesOnlyMissing{"editing", "clues_only_missing", Colour};
const GoldenFile CluesMissingOnes{"editing", "clues_missing_ones", Colour};
const GoldenFile CluesScreen{"editing", "clues_screen", Colour};
const GoldenFile CluesFinished{"editing", "clues_finished", Colour};
const GoldenFile CluesRedrawn{"editing", "clues_redrawn", Mono};
const GoldenFile EditCluesList{"editing", "edit_clues_list", Colour};
const GoldenFile EditCluesClue{"editing", "edit_clues_clue", Colour};
const GoldenFile EditCluesNext{"editing", "edit_clues_next", Colour};
const GoldenFile EditCluesTitle{"editing", "edit_clues_title", Mono};
const GoldenFile EditEntriesList{"editing", "edit_entries_list", Colour};
const GoldenFile EditEntriesEntry{"editing", "edit_entries_entry", Colour};
const GoldenFile EditEntriesSpare{"editing", "edit_entries_spare", Colour};
const GoldenFile EditEntriesGrid{"editing", "edit_entries_grid", Colour};
const GoldenFile EditEntriesForty{"editing", "edit_entries_forty", Colour};
const GoldenFile EditEntriesMono{"editing", "edit_entries_mono", Mono};

class EditingGoldenTest : public EditingTest {
 protected:
  // Runs the command until it waits for a key beyond the script, and compares the screen then.
  ::testing::AssertionResult WaitsOn(MenuItem (*command)(Session&), const KeyScript& keys, const GoldenFile& golden) {
    Keys(keys);
    if (!RunOutOfKeys(command)) return ::testing::AssertionFailure() << "the command ended before the keys did";
    return ScreenIs(golden);
  }
  void Monochrome() {
    session = StartSession(true);
    SetTextColour(session.palette.text);
    SetBackColour(session.palette.back);
    ClearWindow();
  }
  // Three entries for Enter clues, the last longer than the room before the replies.
  void ThreeEntries() { SetEntries(puzzle, {"123", "4567", "12345678901234567"}); }
  // Ten entries as the list screens show them: the third not placed.
  void TenEntries() {
    SetNumberedEntries(10);
    Unplace(3);
    puzzle.Title = "Sums";
  }
};

TEST_F(EditingGoldenTest, CreateAsksBeforeLosingAPuzzle) {
  session.unsaved = true;
  EXPECT_TRUE(WaitsOn(CreatePuzzle, {}, CreateQuestion));
}

TEST_F(EditingGoldenTest, CreateTitlePrompt) { EXPECT_TRUE(WaitsOn(CreatePuzzle, {}, CreateTitle)); }

TEST_F(EditingGoldenTest, CreateSizePromptsWithARefusedReply) {
  EXPECT_TRUE(WaitsOn(CreatePuzzle, Line("Sums") + Line("25") + Line("8"), CreateSizes));
}

TEST_F(EditingGoldenTest, CreateEntryListWithARefusedEntry) {
  EXPECT_TRUE(WaitsOn(CreatePuzzle, Line("Sums") + Line("8") + Line("6") + Line("123") + Line("7") + Line("45 6"),
                      CreateEntries));
}

TEST_F(EditingGoldenTest, CreateEntryListScrollsInItsWindow) {
  Monochrome();
  KeyScript keys = Line("Sums") + Return + Return;
  for (int i = 1; i <= 24; ++i) keys += Line(std::to_string(100 + i));
  EXPECT_TRUE(WaitsOn(CreatePuzzle, keys, CreateEntriesScrolled));
}

TEST_F(EditingGoldenTest, EnterCluesAsksBeforeStartingAgain) {
  ThreeEntries();
  puzzle.Entries[2].Clue = "Old";
  EXPECT_TRUE(WaitsOn(EnterClues, {}, CluesAgain));
}

TEST_F(EditingGoldenTest, EnterCluesOffersOnlyTheMissingClues) {
  ThreeEntries();
  puzzle.Entries[2].Clue = "Old";
  EXPECT_TRUE(WaitsOn(EnterClues, Type("n"), CluesOnlyMissing));
}

TEST_F(EditingGoldenTest, EnterCluesAsksOnlyForTheMissingClues) {
  ThreeEntries();
  puzzle.Entries[2].Clue = "Old";
  EXPECT_TRUE(WaitsOn(EnterClues, Type("n") + Type("y") + Line("Count up"), CluesMissingOnes));
}

TEST_F(EditingGoldenTest, EnterCluesScreen) {
  ThreeEntries();
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up"), CluesScreen));
}

TEST_F(EditingGoldenTest, EnterCluesAsksWhetherFinished) {
  ThreeEntries();
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up") + Return, CluesFinished));
}

TEST_F(EditingGoldenTest, EnterCluesRedrawsAfterNotFinished) {
  Monochrome();
  ThreeEntries();
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up") + Line("Four digits") + Return + Type("n"), CluesRedrawn));
}

TEST_F(EditingGoldenTest, EditCluesList) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, {}, EditCluesList));
}

TEST_F(EditingGoldenTest, EditCluesOneClueAfterARefusedNumber) {
  TenEntries();
  puzzle.Entries[2].Clue = "The old clue";
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("11") + Line("2"), EditCluesClue));
}

TEST_F(EditingGoldenTest, EditCluesAfterAClue) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("2") + Line("a new clue"), EditCluesNext));
}

TEST_F(EditingGoldenTest, EditTheTitleInMonochrome) {
  Monochrome();
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("t"), EditCluesTitle));
}

TEST_F(EditingGoldenTest, EditEntriesList) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesList));
}

TEST_F(EditingGoldenTest, EditEntriesOneEntryAfterARefusedReply) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditEntries, Line("4") + Line("12a"), EditEntriesEntry));
}

TEST_F(EditingGoldenTest, EditEntriesTheSpareSlot) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditEntries, Line("11"), EditEntriesSpare));
}

TEST_F(EditingGoldenTest, EditEntriesGridSizeAfterARefusedReply) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditEntries, Line("g") + Line("25") + Line("9"), EditEntriesGrid));
}

TEST_F(EditingGoldenTest, FortyEntriesFillBothColumnsWithoutASpareSlot) {
  SetNumberedEntries(40);
  puzzle.Title = "Forty";
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesForty));
}

TEST_F(EditingGoldenTest, EditEntriesInMonochromeHasNoBlueLine) {
  Monochrome();
  TenEntries();
  puzzle.ScreenMode = 1;
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesMono));
}

}  // namespace
}  // namespace gw::test
