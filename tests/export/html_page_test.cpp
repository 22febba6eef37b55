#include "engines/export/html_page.h"

#include <gtest/gtest.h>

#include "engines/export/ipuz.h"
#include "printing/print_test_support.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

using nlohmann::json;

const std::string DataStart = "<script id=\"puzzle-data\" type=\"application/json\">";

class HtmlPageTest : public ::testing::Test {
 protected:
  Puzzle puzzle = StartSession().puzzle;  // as the start-up leaves it
  void SetUp() override { SumsPuzzle(puzzle); }
  PageModel Model() const {
    Puzzle copy = puzzle;
    PreparePrintOrder(copy);
    return BuildPageModel(copy);
  }
  // The text between the data element's tags, which must be all of the embedded JSON.
  static std::string Data(const std::string& page) {
    const std::size_t start = page.find(DataStart);
    EXPECT_NE(start, std::string::npos);
    const std::size_t from = start + DataStart.size();
    return page.substr(from, page.find("</script>", from) - from);
  }
};

// The page shows its texts as plain text, so it embeds them as typed, not as HTML.
TEST_F(HtmlPageTest, EmbedsTheIpuzDocumentWithItsTextsAsTyped) {
  for (const bool withSolution : {true, false}) {
    const std::string page = HtmlPage(Model(), withSolution);
    json expected = IpuzDocument(Model(), withSolution, IpuzText::Plain);
    expected["origin"] = {{"col", 1}, {"row", 1}};
    EXPECT_EQ(json::parse(Data(page)), expected) << withSolution;
    EXPECT_EQ(page.find("{{"), std::string::npos) << "a placeholder is left";
  }
}

TEST_F(HtmlPageTest, PuzzleTextCannotLeaveTheDataElement) {
  puzzle.Title = "<!-- <script>";
  puzzle.Entries[2].Clue = "</script><b>5</b> & \"6\" </SCRIPT >";
  const std::string page = HtmlPage(Model(), true);
  const std::string data = Data(page);
  for (const char ch : {'<', '>', '&'}) EXPECT_EQ(data.find(ch), std::string::npos) << ch;
  const json doc = json::parse(data);
  EXPECT_EQ(doc["title"], "<!-- <script>");
  EXPECT_EQ(doc["clues"]["Across"][0][1], "</script><b>5</b> & \"6\" </SCRIPT >");
  // The page ends as the template does: nothing of the clue became markup after the data.
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

TEST_F(HtmlPageTest, WithoutTheSolutionTheAnswersAreAbsent) {
  const std::string page = HtmlPage(Model(), false);
  EXPECT_EQ(page.find("\"solution\""), std::string::npos);
  EXPECT_NE(HtmlPage(Model(), true).find("\"solution\""), std::string::npos);
}

TEST_F(HtmlPageTest, PolicyAllowsOnlyItsOwnStyleAndScript) {
  const std::string page = HtmlPage(Model(), true);
  const std::string meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  const std::size_t at = page.find(meta);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(at, page.find("<style>")) << "the policy must come before what it covers";
  const std::string policy = page.substr(at + meta.size(), page.find('"', at + meta.size()) - at - meta.size());
  EXPECT_EQ(policy.rfind("default-src 'none'; script-src 'sha256-", 0), 0u) << policy;
  EXPECT_NE(policy.find("style-src 'sha256-"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
}

}  // namespace
}  // namespace gw::test
