// What the tests of the program's abrupt ends share: a folder holding a rescue file of the
// Sums puzzle, loading it (which leaves it unsaved), and the checks of a kept puzzle.
#pragma once

#include <filesystem>
#include <string>

#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {

// The Sums puzzle as a rescue file keeps it: its own name SUMS in line 5, clues given.
extern const char SumsRescue[];

class RescueRoadTest : public TmuxTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The program in the test's folder, with the sanitizer leaving the fault signals to it.
  TmuxOptions InFolder() const;
  // Past the start box and the notice of the rescue file, then item 5 with RESCUE: the puzzle
  // is shown, and the menu opens on item 7 with the puzzle unsaved.
  static void LoadRescue(TmuxSession& s, const std::string& name = "RESCUE");

  std::filesystem::path dir;
};

// The file a rescue wrote holds the same puzzle as the one loaded: title, grid size and each
// entry with its clue (their places may differ where construction was under way).
testing::AssertionResult SamePuzzle(const std::filesystem::path& kept, const std::filesystem::path& original);

}  // namespace gw::test
