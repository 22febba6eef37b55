/*
 * Gives each test a fresh folder holding one rescue file, and walks the program from its start box
 * to the home screen with that puzzle loaded. SetUp has to come first, since LoadRescue waits for
 * the notice naming the file, and InFolder starts the session where it lies. SamePuzzle compares
 * two files by what they hold, not byte by byte.
 */
#include "tmux/rescue_steps.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "engines/files/puzzle_file.h"
#include "support/temp_directory.h"

namespace gw::test {

namespace fs = std::filesystem;

// A grid 5 wide and 3 high: 123 runs across from column 1, 345 down from column 3, and they share
// the 3.
const char SumsRescue[] =
    "5\r\n3\r\n2\r\n2\r\nSUMS.TT\r\nSums\r\n"
    "123\r\n1\r\n1\r\nA\r\n1\r\nCount up\r\n"
    "345\r\n3\r\n1\r\nD\r\n2\r\nThree more\r\n"
    "123  \r\n  4  \r\n  5  \r\n";

void RescueRoadTest::SetUp() {
  TmuxTest::SetUp();
  // A skip in the base class returns only from its own SetUp.
  if (IsSkipped()) return;
  static int made = 0;
  dir = fs::temp_directory_path() / ("gw-rescue-road-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteBytes(dir / "RESCUE.GWF", SumsRescue);
}

void RescueRoadTest::TearDown() {
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

TmuxOptions RescueRoadTest::InFolder() const {
  // Sanitizer handlers are switched off so that they don't take the fault signals from the
  // program.
  return TmuxOptions()
      .InDirectory(dir.string())
      .WithEnv("HOME", (dir / "home").string())
      .WithEnv("ASAN_OPTIONS", "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0");
}

// A failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void RescueRoadTest::LoadRescue(TmuxSession& s, const std::string& name) {
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  s.Type("x");
  ASSERT_TRUE(s.WaitFor(" Rescued work found: RESCUE.GWF is the newest. Load it with item " +
                        std::to_string(ItemNumber(LoadItem)) + "! "));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, CreateItem));
  Choose(s, LoadItem);
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  Reply(s, name);
  ASSERT_TRUE(s.WaitForRow(24, "Press any key to continue."));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

namespace {

// Title, size and the entries with their clues, in order of their texts.
std::string Essence(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  Puzzle record;
  if (!in || !ReadPuzzleFile(in, record).ok()) return "(no puzzle in " + path.string() + ")";
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 1; i <= record.EntryCount; ++i)
    entries.emplace_back(record.Entries[i].Text.str(), record.Entries[i].Clue.str());
  // Sorted, so that two files listing the same entries in different order count as equal.
  std::sort(entries.begin(), entries.end());
  std::string text =
      record.Title.str() + " " + std::to_string(record.GridWidth) + "x" + std::to_string(record.GridHeight);
  for (const auto& [entry, clue] : entries) text += "; " + entry + " " + clue;
  return text;
}

}  // namespace

testing::AssertionResult SamePuzzle(const fs::path& kept, const fs::path& original) {
  const std::string got = Essence(kept), wanted = Essence(original);
  if (got == wanted) return testing::AssertionSuccess();
  return testing::AssertionFailure() << kept << " holds " << got << "\ninstead of " << wanted;
}

}  // namespace gw::test
