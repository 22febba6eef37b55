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
#include "support/golden_test.h"

namespace gw::test {
namespace {

// The legend has to match the session that draws the screen: the goldens with MonoLegend belong to
// the tests that call Monochrome first.
const GoldenFile CreateQuestion{"editing", "create_question", ColourLegend};
const GoldenFile CreateTitle{"editing", "create_title", ColourLegend};
const GoldenFile CreateSizes{"editing", "create_sizes", ColourLegend};
const GoldenFile CreateEntries{"editing", "create_entries", ColourLegend};
const GoldenFile CreateEntriesScrolled{"editing", "create_entries_scrolled", MonoLegend};
const GoldenFile CluesAgain{"editing", "clues_again", ColourLegend};
const GoldenFile CluesOnlyMissing{"editing", "clues_only_missing", ColourLegend};
const GoldenFile CluesMissingOnes{"editing", "clues_missing_ones", ColourLegend};
const GoldenFile CluesScreen{"editing", "clues_screen", ColourLegend};
const GoldenFile CluesFinished{"editing", "clues_finished", ColourLegend};
const GoldenFile CluesRedrawn{"editing", "clues_redrawn", MonoLegend};
const GoldenFile EditCluesList{"editing", "edit_clues_list", ColourLegend};
const GoldenFile EditCluesClue{"editing", "edit_clues_clue", ColourLegend};
const GoldenFile EditCluesNext{"editing", "edit_clues_next", ColourLegend};
const GoldenFile EditCluesTitle{"editing", "edit_clues_title", MonoLegend};
const GoldenFile EditEntriesList{"editing", "edit_entries_list", ColourLegend};
const GoldenFile EditEntriesEntry{"editing", "edit_entries_entry", ColourLegend};
const GoldenFile EditEntriesSpare{"editing", "edit_entries_spare", ColourLegend};
const GoldenFile EditEntriesGrid{"editing", "edit_entries_grid", ColourLegend};
const GoldenFile EditEntriesForty{"editing", "edit_entries_forty", ColourLegend};
const GoldenFile EditEntriesMono{"editing", "edit_entries_mono", MonoLegend};

// Each test prepares the puzzle, then gives WaitsOn a script that stops where the screen needs its
// next key. The picture compared is the one shown at that wait, so an empty script catches the
// first stage and a longer one a later stage.
class EditingGoldenTest : public GoldenTest<EditingTest> {
 protected:
  // Starts a new session, so it has to run before a test fills the puzzle. The colours are set
  // again from the new palette before the window is cleared, or the screen would keep those of the
  // colour session.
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
  // Without this flag Create goes straight to the title prompt, as the next test shows.
  session.unsaved = true;
  EXPECT_TRUE(WaitsOn(CreatePuzzle, {}, CreateQuestion));
}

TEST_F(EditingGoldenTest, CreateTitlePrompt) { EXPECT_TRUE(WaitsOn(CreatePuzzle, {}, CreateTitle)); }

TEST_F(EditingGoldenTest, CreateSizePromptsWithARefusedReply) {
  // The width 25 is refused and asked for again; 8 is taken, which leaves the screen waiting for
  // the height.
  EXPECT_TRUE(WaitsOn(CreatePuzzle, Line("Sums") + Line("25") + Line("8"), CreateSizes));
}

TEST_F(EditingGoldenTest, CreateEntryListWithARefusedEntry) {
  // The first three replies are the title, the width and the height; what follows is typed into
  // the entry list.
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
  // One clue already present is enough to bring up the question about starting again.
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
  // After no to starting again and yes to the missing clues, the typed text goes to entry 1. Entry
  // 2 keeps its old clue and is passed over, so the wait is on entry 3.
  EXPECT_TRUE(WaitsOn(EnterClues, Type("n") + Type("y") + Line("Count up"), CluesMissingOnes));
}

TEST_F(EditingGoldenTest, EnterCluesScreen) {
  ThreeEntries();
  // No entry has a clue yet, so no question comes first and the wait is on the clue of entry 2.
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up"), CluesScreen));
}

TEST_F(EditingGoldenTest, EnterCluesAsksWhetherFinished) {
  ThreeEntries();
  // An empty reply in place of a clue brings up the question whether the user has finished.
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up") + Return, CluesFinished));
}

TEST_F(EditingGoldenTest, EnterCluesRedrawsAfterNotFinished) {
  Monochrome();
  ThreeEntries();
  // Two entries get clues, the third an empty reply; the answer no then has the screen drawn again
  // with the clues given so far.
  EXPECT_TRUE(WaitsOn(EnterClues, Line("Count up") + Line("Four digits") + Return + Type("n"), CluesRedrawn));
}

TEST_F(EditingGoldenTest, EditCluesList) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, {}, EditCluesList));
}

TEST_F(EditingGoldenTest, EditCluesOneClueAfterARefusedNumber) {
  TenEntries();
  puzzle.Entries[2].Clue = "The old clue";
  // With ten entries, 11 is the spare slot, which has no clue to edit and is refused. The reply 2
  // is then taken and shows the old clue.
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("11") + Line("2"), EditCluesClue));
}

TEST_F(EditingGoldenTest, EditCluesAfterAClue) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("2") + Line("a new clue"), EditCluesNext));
}

TEST_F(EditingGoldenTest, EditTheTitleInMonochrome) {
  Monochrome();
  TenEntries();
  // The letter t chooses the title where a number would choose an entry.
  EXPECT_TRUE(WaitsOn(EditCluesAndTitle, Line("t"), EditCluesTitle));
}

TEST_F(EditingGoldenTest, EditEntriesList) {
  TenEntries();
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesList));
}

TEST_F(EditingGoldenTest, EditEntriesOneEntryAfterARefusedReply) {
  TenEntries();
  // Entry 4 is chosen, and its new text 12a is refused because of the letter.
  EXPECT_TRUE(WaitsOn(EditEntries, Line("4") + Line("12a"), EditEntriesEntry));
}

TEST_F(EditingGoldenTest, EditEntriesTheSpareSlot) {
  TenEntries();
  // Unlike in Edit clues and title, 11 is a valid choice here: it opens the spare slot after the
  // ten entries.
  EXPECT_TRUE(WaitsOn(EditEntries, Line("11"), EditEntriesSpare));
}

TEST_F(EditingGoldenTest, EditEntriesGridSizeAfterARefusedReply) {
  TenEntries();
  // The letter g chooses the grid size; 25 is refused as a width and 9 taken, so the wait is on
  // the height.
  EXPECT_TRUE(WaitsOn(EditEntries, Line("g") + Line("25") + Line("9"), EditEntriesGrid));
}

TEST_F(EditingGoldenTest, FortyEntriesFillBothColumnsWithoutASpareSlot) {
  // Forty entries use up the list, so no line is left over for a spare slot.
  SetNumberedEntries(40);
  puzzle.Title = "Forty";
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesForty));
}

TEST_F(EditingGoldenTest, EditEntriesInMonochromeHasNoBlueLine) {
  Monochrome();
  TenEntries();
  // Set after Monochrome, which starts a new session.
  puzzle.ScreenMode = 1;
  EXPECT_TRUE(WaitsOn(EditEntries, {}, EditEntriesMono));
}

}  // namespace
}  // namespace gw::test
