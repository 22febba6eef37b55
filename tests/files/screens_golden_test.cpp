// The file screens whole, each reached from the menu as a user reaches it: Load's questions,
// prompt, list of saved puzzles and message, Save's prompts with and without a name, its
// question, its failure and its word of where it saved, and the F6 screen before and after
// the interpreter failed to start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "files/sample_puzzles.h"
#include "screens/console/boxes.h"
#include "support/golden_test.h"
#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// The legend has to suit the colours the test sets: the two screens with MonoLegend belong to the
// tests that call Sums(true).
const GoldenFile LoadUnsavedQuestion{"files", "load_unsaved_question", ColourLegend};
const GoldenFile LoadLoadedQuestion{"files", "load_loaded_question", MonoLegend};
const GoldenFile LoadPrompt{"files", "load_prompt", ColourLegend};
const GoldenFile LoadPromptAgain{"files", "load_prompt_again", ColourLegend};
const GoldenFile LoadNotFound{"files", "load_not_found", ColourLegend};
const GoldenFile SaveWithoutName{"files", "save_without_name", ColourLegend};
const GoldenFile SaveWithName{"files", "save_with_name", MonoLegend};
const GoldenFile SaveReplaceQuestion{"files", "save_replace_question", ColourLegend};
const GoldenFile SaveFailed{"files", "save_failed", ColourLegend};
const GoldenFile LoadList{"files", "load_list", ColourLegend};
const GoldenFile LoadNoneSaved{"files", "load_none_saved", ColourLegend};
const GoldenFile SaveDone{"files", "save_done", ColourLegend};
const GoldenFile FilesScreen{"files", "files_screen", ColourLegend};
const GoldenFile FilesCannotStart{"files", "files_cannot_start", ColourLegend};

class FilesGoldenTest : public GoldenTest<> {
 protected:
  TempDirectory dir;

  // Sums, with the colours of a monochrome start-up where asked.
  void Sums(bool monochrome = false) {
    // This replaces the whole session, palette included, so the monochrome colours can be set only
    // after it.
    MakeSumsPuzzle(session);
    if (!monochrome) return;
    session.palette.text = White;
    session.palette.back = Black;
  }
};

TEST_F(FilesGoldenTest, LoadAsksAboutUnsavedChanges) {
  Sums();
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return, LoadUnsavedQuestion));
}

TEST_F(FilesGoldenTest, LoadAsksAboutTheLoadedPuzzle) {
  Sums(true);
  // Has to follow Sums, which marks the puzzle unsaved; with the flag cleared Load asks its other
  // question.
  session.unsaved = false;
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return, LoadLoadedQuestion));
}

// Without Sums there is no puzzle to lose, so Load goes straight to its prompt.
TEST_F(FilesGoldenTest, LoadPrompt) { EXPECT_TRUE(LoopWaitsOn(Type("5") + Return, LoadPrompt)); }

TEST_F(FilesGoldenTest, LoadPromptDrawnAgainAfterADottedName) {
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return + Line("MUSIC.GWF"), LoadPromptAgain));
}

// The folder is empty, so the unknown name brings the message without a list to choose from.
TEST_F(FilesGoldenTest, LoadOfAMissingFile) {
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return + Line("music"), LoadNotFound));
}

TEST_F(FilesGoldenTest, LoadListAfterAnUnknownName) {
  std::vector<std::string> lines = SumsLines();
  lines[5] = "Sums for the week";
  WriteBytes("WEEK.GWF", JoinLines(lines));
  WriteBytes("MONDAY.GWF", JoinLines(SumsLines()));
  // The list runs newest first, and two files written in a row could carry the same time. Setting
  // MONDAY an hour before WEEK's own time fixes the order, so Down moves from WEEK to MONDAY.
  std::filesystem::last_write_time("MONDAY.GWF", std::filesystem::last_write_time("WEEK.GWF") - std::chrono::hours(1));
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return + Line("music") + Down, LoadList));
}

// The first Return picks Load in the menu; the second is the empty reply at its prompt.
TEST_F(FilesGoldenTest, LoadReturnAloneInAFolderWithoutPuzzles) {
  EXPECT_TRUE(LoopWaitsOn(Type("5") + Return + Return, LoadNoneSaved));
}

TEST_F(FilesGoldenTest, SaveSaysWhereItSaved) {
  Sums();
  EXPECT_TRUE(LoopWaitsOn(Fn(2) + Line("week"), SaveDone));
}

// The dotted reply is refused, so the screen held here is Save waiting for a name once more.
TEST_F(FilesGoldenTest, SavePromptsWithoutANameAndARefusedReply) {
  Sums();
  EXPECT_TRUE(LoopWaitsOn(Fn(2) + Line("a.b"), SaveWithoutName));
}

TEST_F(FilesGoldenTest, SavePromptsWithAName) {
  Sums(true);
  // Set after Sums, which starts a fresh session without a file name.
  puzzle.FileName = "MUSIC.TT";
  EXPECT_TRUE(LoopWaitsOn(Fn(2), SaveWithName));
}

TEST_F(FilesGoldenTest, SaveAsksBeforeReplacingAFile) {
  // The contents need not be a puzzle, as the question depends on the file being there. The reply
  // "music" in small letters must still meet MUSIC.GWF.
  WriteBytes("MUSIC.GWF", "old");
  Sums();
  EXPECT_TRUE(LoopWaitsOn(Fn(2) + Line("music"), SaveReplaceQuestion));
}

// A folder stands under the puzzle's name: it cannot be replaced.
TEST_F(FilesGoldenTest, SaveThatFails) {
  std::filesystem::create_directory("NODIR.GWF");
  Sums();
  // The y agrees to the replacement, so it is the write itself that fails and not the question
  // that stops it.
  EXPECT_TRUE(LoopWaitsOn(Fn(2) + Line("nodir") + Type("y"), SaveFailed));
}

TEST_F(FilesGoldenTest, FilesScreen) { EXPECT_TRUE(LoopWaitsOn(Fn(6), FilesScreen)); }

TEST_F(FilesGoldenTest, FilesScreenAfterTheInterpreterFailedToStart) {
  // The variable must stay set until the loop has run, since the interpreter is looked up when
  // Return alone asks for it.
  const ScopedEnv comspec("COMSPEC", "/no/such/shell");
  EXPECT_TRUE(LoopWaitsOn(Fn(6) + Return, FilesCannotStart));
}

}  // namespace
}  // namespace gw::test
