// The same list typed into Create and Enter clues in the real program, and given to gridwise new:
// the two puzzle files hold the same bytes, screen mode aside.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "commands/run_gridwise.h"
#include "support/temp_directory.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

class NewCommandRoadTest : public TmuxTest {};

using Listed = std::vector<std::pair<std::string, std::string>>;

// The file without its screen mode line.
std::string WithoutScreenMode(std::string bytes) {
  std::size_t at = 0;
  for (int line = 1; line < 4; ++line) at = bytes.find("\r\n", at) + 2;
  return bytes.erase(at, bytes.find("\r\n", at) - at);
}

TEST_F(NewCommandRoadTest, TheSameListThroughCreateAndThroughNewGivesTheSameFile) {
  const Listed list{{"4 096", "Two to the power twelve"}, {"17", "A prime, \"seventeen\""},
                    {"123456", "Caf\xC3\xA9 counting"},   {"77", "Double 38.5"},
                    {"6.5.4.3", "Counting down"},         {"90210", "Somewhere, 90210"}};
  std::string csv = "\xEF\xBB\xBFNumber;Clue\r\n";
  for (const auto& [answer, clue] : list) {
    std::string quoted;
    for (char c : clue) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    csv += answer + ";\"" + quoted + "\"\r\n";
  }

  TmuxSession s;
  ToHomeMenu(s);
  std::vector<std::string> typed;
  for (const auto& item : list) typed.push_back(item.first);
  CreatePuzzle(s, "Week 1", "10", "8", typed);
  // Enter clues asks in the order of the sorted entries: longest first, equal lengths as listed.
  Listed sorted = list;
  const auto digits = [](const std::string& answer) { return std::count_if(answer.begin(), answer.end(), ::isdigit); };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const auto& a, const auto& b) { return digits(a.first) > digits(b.first); });
  Choose(s, EnterCluesItem);
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    std::string entry;
    std::copy_if(sorted[k].first.begin(), sorted[k].first.end(), std::back_inserter(entry), ::isdigit);
    ASSERT_TRUE(s.WaitFor(std::to_string(k + 1) + ". " + entry + " ")) << s.Screen();
    Reply(s, sorted[k].second);
  }
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  s.Press({"F2"});
  ASSERT_TRUE(s.WaitFor("Input the file name, or type QUIT to abandon:"));
  Reply(s, "week1");
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "WEEK1.GWF"));
  const std::string created = ReadBytes(std::filesystem::path(s.WorkDir()) / "WEEK1.GWF");

  TempDirectory dir;
  WriteBytes(dir.Path() / "week1.csv", csv);
  const CommandOutcome run =
      RunGridwise({"new", "week1", "--title", "Week 1", "--size", "10x8", "--fit", "quick", "week1.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with("Placed ")) << run.out;
  EXPECT_EQ(WithoutScreenMode(ReadBytes(dir.Path() / "WEEK1.GWF")), WithoutScreenMode(created));
}

}  // namespace
}  // namespace gw::test
