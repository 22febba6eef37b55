// gridwise export through the real program: each format read back and held against the puzzle.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "commands/export_fixture.h"
#include "support/classroom_puzzle.h"
#include "toolkit/cp437.h"

namespace gw::test {
namespace {

using nlohmann::json;
using Square = std::pair<int, int>;  // (x, y) from 1

// The clue numbers of the blank printout, worked out afresh: the start squares of the placed
// entries numbered 1, 2, ... row by row, left to right.
std::map<Square, int> StartNumbers(const PuzzleState& puzzle) {
  std::set<std::pair<int, int>> starts;  // (y, x), so that the set is in reading order
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (puzzle.Entries[i].Placed()) starts.insert({puzzle.Entries[i].Row, puzzle.Entries[i].Col});
  std::map<Square, int> numbers;
  for (const auto& [y, x] : starts) numbers[{x, y}] = static_cast<int>(numbers.size()) + 1;
  return numbers;
}

class ExportRoundTripTest : public ExportFixture {
 protected:
  void SetUp() override { saved_ = Save("CLASS.GWF", puzzle_); }
  // Exports the classroom puzzle; the puzzle file must come out of it unchanged.
  ProgramRun ExportClass(std::vector<std::string> args) {
    args.insert(args.begin(), "class");
    ProgramRun run = RunExport(args);
    EXPECT_EQ(Read("CLASS.GWF"), saved_);
    return run;
  }

  const PuzzleState puzzle_ = ClassroomPuzzle();
  std::string saved_;
};

TEST_F(ExportRoundTripTest, TheClassroomPuzzleHasEveryEntryPlacedInTableOrderWithoutNumbers) {
  // What the other tests rely on: a printout has something to order and number.
  std::set<Square> starts;
  for (int i = 1; i <= MaxEntries; ++i) {
    ASSERT_TRUE(puzzle_.Entries[i].Placed()) << i;
    EXPECT_EQ(puzzle_.Entries[i].ClueNo, 0);
  }
  EXPECT_NE(StartNumbers(puzzle_).at({puzzle_.Entries[1].Col, puzzle_.Entries[1].Row}), 1);
}

TEST_F(ExportRoundTripTest, IpuzHoldsEverySquareNumberAndClue) {
  const ProgramRun run = ExportClass({"class.ipuz"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const json doc = json::parse(Read("class.ipuz"));
  EXPECT_EQ(doc["version"], "http://ipuz.org/v2");
  EXPECT_EQ(doc["kind"], json::array({"http://ipuz.org/crossword#1"}));
  EXPECT_EQ(doc["title"], "Class 5 \u00E9 sums");
  EXPECT_EQ(doc["dimensions"], json({{"width", 24}, {"height", 14}}));
  EXPECT_EQ(doc["block"], "#");
  EXPECT_EQ(doc["empty"], 0);

  const std::map<Square, int> numbers = StartNumbers(puzzle_);
  for (int y = 1; y <= MaxGridHeight; ++y) {
    for (int x = 1; x <= MaxGridWidth; ++x) {
      const char ch = puzzle_.Grid[x][y];
      const json& cell = doc["puzzle"][y - 1][x - 1];
      const json& answer = doc["solution"][y - 1][x - 1];
      if (ch == ' ') {
        EXPECT_EQ(cell, "#") << x << "," << y;
        EXPECT_EQ(answer, "#") << x << "," << y;
      } else {
        EXPECT_EQ(cell, numbers.count({x, y}) != 0 ? numbers.at({x, y}) : 0) << x << "," << y;
        EXPECT_EQ(answer, std::string(1, ch)) << x << "," << y;
      }
    }
  }

  json across = json::array(), down = json::array();
  std::multimap<int, json> byNumber[2];
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& entry = puzzle_.Entries[i];
    const int number = numbers.at({entry.Col, entry.Row});
    byNumber[entry.Dir == 'D'].insert({number, json::array({number, Cp437ToUtf8(entry.Clue)})});
  }
  for (const auto& [number, clue] : byNumber[0]) across.push_back(clue);
  for (const auto& [number, clue] : byNumber[1]) down.push_back(clue);
  EXPECT_EQ(doc["clues"]["Across"], across);
  EXPECT_EQ(doc["clues"]["Down"], down);
  EXPECT_NE(doc.dump().find("Caf\u00E9 bill in pence"), std::string::npos);
}

TEST_F(ExportRoundTripTest, IpuzWithoutTheSolutionIsTheSameDocumentLessItsAnswers) {
  ASSERT_EQ(ExportClass({"whole.ipuz"}).Status, 0);
  ASSERT_EQ(ExportClass({"blank.ipuz", "--no-solution"}).Status, 0);
  json whole = json::parse(Read("whole.ipuz"));
  const json blank = json::parse(Read("blank.ipuz"));
  EXPECT_FALSE(blank.contains("solution"));
  whole.erase("solution");
  EXPECT_EQ(blank, whole);
}

TEST_F(ExportRoundTripTest, StandardOutputGetsTheBytesOfTheFile) {
  for (const char* format : {"ipuz", "txt", "html"}) {
    const std::string file = std::string("class.") + format;
    ASSERT_EQ(ExportClass({file, "--no-solution"}).Status, 0) << format;
    const ProgramRun run = ExportClass({"-", "--format", format, "--no-solution"});
    EXPECT_EQ(run.Status, 0) << format << run.Err;
    EXPECT_EQ(run.Err, "") << format;
    EXPECT_EQ(run.Out, Read(file)) << format;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"CLASS.GWF", "class.html", "class.ipuz", "class.txt"}));
}

TEST_F(ExportRoundTripTest, ThePuzzleIsFoundAsLoadFindsIt) {
  ::mkdir("lessons", 0755);
  Save("lessons/Week2.gwf", SumsState());
  const std::pair<std::string, bool> names[] = {
      {"class", true},  {"CLASS", true},      {"class.gwf", true},          {"Class.Gwf", true},
      {"./CLASS.GWF", true}, {"./class.gwf", false}, {"lessons/Week2.gwf", true}, {"lessons/week2", false},
      {"clas", false},
  };
  for (const auto& [name, found] : names) {
    const ProgramRun run = RunExport({name, "out.ipuz"});
    EXPECT_EQ(run.Status, found ? 0 : 1) << name << run.Err;
    EXPECT_EQ(run.Err, found ? "" : "gridwise: File " + name + " not found!\n") << name;
  }
}

TEST_F(ExportRoundTripTest, AnOldExportIsReplacedWholeWithItsModeKept) {
  WriteBytes(folder_.Path() / "class.txt", std::string(100000, 'x'));
  ::chmod("class.txt", 0600);
  ASSERT_EQ(ExportClass({"class.txt", "--format", "ipuz"}).Status, 0);
  EXPECT_EQ(json::parse(Read("class.txt"))["title"], "Class 5 \u00E9 sums");
  struct stat st {};
  ASSERT_EQ(::stat("class.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CLASS.GWF", "class.txt"}));
}

}  // namespace
}  // namespace gw::test
