// A puzzle written under its lock, told in the commands' words or in a screen's own.
#include "engines/files/puzzle_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/toolkit/system_error.h"
#include "engines/files/file_host.h"
#include "engines/files/puzzle_file.h"
#include "support/case_names.h"
#include "support/classroom_puzzle.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// The relative name lands in the fixture's temporary folder, which is why dir.Names() can find it
// there.
const char* const Path = "CLASS.GWF";

// What stands under the name before the write.
enum class Before { Nothing, OldFile, Folder, HeldLock };

// A row's told does two jobs: it is the exact message expected, and when empty it also means that
// the new puzzle's bytes must stand in the file.
struct WriteCase {
  const char* name;
  Before before;
  bool replace, ownWords;
  std::string told;  // empty: written
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The two callbacks differ in type: busy gives a plain string, while failed gives a Status, so its
// text has to be wrapped in a Failure.
const WriteFailures OwnWords{.busy = [](const std::string& path) { return "busy " + path; },
                             .failed = [](const std::string& path) -> Status { return Failure{"failed " + path}; }};

class WritePuzzleTest : public ::testing::TestWithParam<WriteCase> {
 protected:
  const TempDirectory dir;
};

TEST_P(WritePuzzleTest, WritesThePuzzleOrTellsWhyNotLeavingWhatStoodThere) {
  const WriteCase& c = GetParam();
  if (c.before == Before::Folder) fs::create_directory(Path);
  if (c.before == Before::OldFile || c.before == Before::HeldLock) WriteBytes(Path, "old");
  FileLock other;
  if (c.before == Before::HeldLock) {
    ASSERT_EQ(other.Take(Path), LockResult::Taken);
  }
  const Puzzle puzzle = ClassroomPuzzle();
  // A default WriteFailures makes the write fall back on the commands' words.
  // ExistingKeptInAnyWords passes OwnWords and still expects ExistsMessage, as a refusal to
  // replace goes through neither callback.
  const Status written = WritePuzzleAt(Path, puzzle, c.replace, c.ownWords ? OwnWords : WriteFailures{});
  EXPECT_EQ(written.message(), c.told);
  // Released before the folder is listed, so that the listing shows what the write left and
  // nothing of this lock. Rows that never took the lock come through here too.
  other.Release();
  EXPECT_EQ(dir.Names(), std::vector<std::string>{Path});  // no temporary, no lock left
  if (c.before == Before::Folder) {
    EXPECT_TRUE(fs::is_empty(Path));
  } else {
    EXPECT_EQ(ReadBytes(Path), c.told.empty() ? PuzzleFileText(puzzle) : "old");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, WritePuzzleTest, ::testing::Values(
    WriteCase{"New",                         Before::Nothing,  true,  false, ""},
    WriteCase{"ReplacedInOwnWords",          Before::OldFile,  true,  true,  ""},
    WriteCase{"FolderInTheCommandsWords",    Before::Folder,   true,  false, "cannot write CLASS.GWF: " + SystemErrorText(EISDIR)},
    WriteCase{"FolderInOwnWords",            Before::Folder,   true,  true,  "failed CLASS.GWF"},
    WriteCase{"HeldLockInOwnWords",          Before::HeldLock, true,  true,  "busy CLASS.GWF"},
    WriteCase{"ExistingKeptInAnyWords",      Before::OldFile,  false, true,  ExistsMessage(Path)},
    WriteCase{"NewWithoutReplaceInOwnWords", Before::Nothing,  false, true,  ""}),
    ByName);
// clang-format on

}  // namespace
}  // namespace gw::test
