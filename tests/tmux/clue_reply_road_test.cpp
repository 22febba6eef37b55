// F3 in the real program: suggested clues at the clue reply of Enter clues and at "New clue..."
// of Edit clues and title, in turn and round the list, the bell for an entry with a leading zero,
// and a suggestion edited and taken with Return, down to the saved file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/toolkit/cp437.h"
#include "engines/logic/logic_clue.h"
#include "engines/suggestions/clue_suggestions.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

class ClueReplyRoadTest : public TmuxTest {};

// Entry k's prompt of Enter clues (k below 10), followed by its reply, as the row shows them.
std::string CluePromptAndReply(int k, std::string entry, const std::string& reply) {
  entry.resize(16, ' ');
  return Line({{2, std::to_string(k) + ". " + entry + " " + Cp437ToUtf8(reply)}});
}

std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST_F(ClueReplyRoadTest, F3AtBothRepliesDownToTheSavedFile) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_CLUE_LEVEL", "3"));
  const std::vector<std::string> clues = SuggestClues("12345", 3);
  ASSERT_GE(clues.size(), 3u);
  ToHomeMenu(s);
  CreatePuzzle(s, "Sums", "", "", {"12345", "0123", "57"});

  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(5, "1. 12345"));
  s.Type("mine");
  ASSERT_TRUE(s.WaitForRow(5, "mine"));
  s.Press({"F3"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) == CluePromptAndReply(1, "12345", clues[0]); })) << s.Screen();
  s.Press({"F3"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) == CluePromptAndReply(1, "12345", clues[1]); })) << s.Screen();
  // After the suggestions come the logic clues of the placed entry, then the list starts again.
  bool logic = false;
  for (int press = 0; press < 12 && s.Row(5) != CluePromptAndReply(1, "12345", clues[0]); ++press) {
    const std::string before = s.Row(5);
    s.Press({"F3"});
    ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) != before; })) << s.Screen();
    const std::string reply = s.Row(5).substr(21);  // the reply starts in column 22
    logic = logic || ParseLogicClue(Utf8ToCp437(reply.substr(0, reply.find_last_not_of(' ') + 1)));
  }
  EXPECT_TRUE(logic) << "a logic clue among the offers";
  ASSERT_EQ(s.Row(5), CluePromptAndReply(1, "12345", clues[0])) << "round the list to the first again:\n" << s.Screen();
  s.Press({"BSpace", "BSpace"});
  const std::string edited = clues[0].substr(0, clues[0].size() - 2);
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) == CluePromptAndReply(1, "12345", edited); })) << s.Screen();
  s.Press({"Enter"});

  // A leading zero: no suggestion, the bell, and the reply as it was.
  ASSERT_TRUE(s.WaitForRow(6, "2. 0123"));
  s.RecordOutput();
  s.Type("z");
  ASSERT_TRUE(s.WaitForRow(6, "z"));
  s.Press({"F3"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.RecordedOutput().find('\a') != std::string::npos; }));
  EXPECT_EQ(s.Row(6), CluePromptAndReply(2, "0123", "z"));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(7, "3. 57"));
  Reply(s, "last");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));

  // Edit clues: the suggestion under "New clue...", taken with a capital like a typed clue.
  const std::vector<std::string> clues57 = SuggestClues("57", 3);
  Choose(s, EditCluesItem);
  ASSERT_TRUE(s.WaitFor("Enter number (0 to end, T for title):"));
  Reply(s, "3");
  ASSERT_TRUE(s.WaitForRow(18, "New clue..."));
  s.Press({"F3"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(19) == Line({{23, Cp437ToUtf8(clues57[0])}}); })) << s.Screen();
  s.Press({"F3"});
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(19) == Line({{23, Cp437ToUtf8(clues57[1])}}); })) << s.Screen();
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitFor("Next number..."));
  Reply(s, "0");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));

  s.Press({"F2"});
  ASSERT_TRUE(s.WaitFor("Input the file name, or type QUIT to abandon:"));
  Reply(s, "sums");
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "SUMS.GWF"));
  const std::vector<std::string> lines = FileLines(std::filesystem::path(s.WorkDir()) / "SUMS.GWF");
  ASSERT_GE(lines.size(), 24u);
  std::string capitalised = clues57[1];
  if (capitalised[0] >= 'a' && capitalised[0] <= 'z') capitalised[0] = static_cast<char>(capitalised[0] - 32);
  EXPECT_EQ(lines[6], "12345");
  EXPECT_EQ(lines[11], edited);
  EXPECT_EQ(lines[12], "0123");
  EXPECT_EQ(lines[17], "z");
  EXPECT_EQ(lines[18], "57");
  EXPECT_EQ(lines[23], capitalised);
}

}  // namespace
}  // namespace gw::test
