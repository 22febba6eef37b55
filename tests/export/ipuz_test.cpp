/*
 * Checks the ipuz document built from a puzzle. ReadBack carries a test's puzzle through print
 * order, page model, document and JSON text, and parses the result, so the tests compare what a
 * reader of the file would receive. They cover the whole document, leaving out the solution, text
 * encoding and escaping, numbering and the largest grid. A test changes puzzle first and calls
 * ReadBack afterwards, since each call works from the puzzle as it then stands.
 */
#include "engines/export/ipuz.h"

#include <gtest/gtest.h>

#include "printing/print_test_support.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

using nlohmann::json;

class IpuzTest : public ::testing::Test {
 protected:
  Puzzle puzzle = StartSession().puzzle;  // as the start-up leaves it
  // The document as a reader gets it: written out and parsed again.
  json ReadBack(bool withSolution, IpuzText text = IpuzText::Html) const {
    // Works on a copy, so that preparing the print order leaves the test's puzzle as it was and
    // ReadBack can be called again.
    Puzzle copy = puzzle;
    PreparePrintOrder(copy);
    // Writing the text is a check too: dump throws on a string that is not valid UTF-8.
    return json::parse(IpuzDocument(BuildPageModel(copy), withSolution, text).dump());
  }
};

TEST_F(IpuzTest, SumsIsTheWholeDocument) {
  SumsPuzzle(puzzle);
  // 123 runs across from the first square and 345 down from its last, sharing the 3. In the puzzle
  // rows 0 is an open square without a number and # a block.
  const json expected = json::parse(R"({
    "version": "http://ipuz.org/v2",
    "kind": ["http://ipuz.org/crossword#1"],
    "title": "Sums",
    "dimensions": {"width": 5, "height": 3},
    "block": "#",
    "empty": 0,
    "puzzle": [[1, 0, 2, "#", "#"], ["#", "#", 0, "#", "#"], ["#", "#", 0, "#", "#"]],
    "solution": [["1", "2", "3", "#", "#"], ["#", "#", "4", "#", "#"], ["#", "#", "5", "#", "#"]],
    "clues": {"Across": [[1, "Count up"]], "Down": [[2, "Three more"]]}
  })");
  // Compares whole documents, so an extra or missing member fails as well as a wrong value.
  EXPECT_EQ(ReadBack(true), expected);
}

TEST_F(IpuzTest, WithoutTheSolutionNoAnswerIsLeft) {
  SumsPuzzle(puzzle);
  const json doc = ReadBack(false);
  EXPECT_FALSE(doc.contains("solution"));
  const std::string bytes = doc.dump();
  // Single digits are searched for with their quotes, because bare ones remain as square numbers
  // and dimensions. The whole answers are searched for without quotes, to find them inside other
  // text too.
  for (const char* answer : {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "123", "345"})
    EXPECT_EQ(bytes.find(answer), std::string::npos) << answer;
}

TEST_F(IpuzTest, TextIsUtf8AndMarkupStaysText) {
  SumsPuzzle(puzzle);
  puzzle.Title = "Caf\x82 \x9C";                              // code page 437 e acute, pound sign
  puzzle.Entries[2].Clue = "</script><b>5</b> & \"6\" \xAB";  // one half
  // Changes the square itself and not the entry's text: the solution is taken from the grid. Grid
  // counts from 1, so this is solution[2][2] below.
  puzzle.Grid[3][3] = '\xFD';                                 // superscript two
  const json doc = ReadBack(true);
  EXPECT_EQ(doc["title"], "Café £");
  EXPECT_EQ(doc["clues"]["Across"][0][1], "&lt;/script&gt;&lt;b&gt;5&lt;/b&gt; &amp; \"6\" ½");
  EXPECT_EQ(doc["solution"][2][2], "²");
}

// ipuz strings are HTML: &, < and > are written as entities, and nothing else is touched.
TEST_F(IpuzTest, TitleAndCluesAreHtmlText) {
  struct Case {
    const char* typed;
    const char* written;
  };
  // clang-format off
  const Case cases[] = {
      {"3 < 5 & 4", "3 &lt; 5 &amp; 4"},
      {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
      {"&amp; is typed as it is", "&amp;amp; is typed as it is"},  // never decoded, so escaped again
      {"\"6\" isn't 5 > 4", "\"6\" isn't 5 &gt; 4"},                 // quotes stay
      {"Count up", "Count up"},
  };
  // clang-format on
  SumsPuzzle(puzzle);
  for (const Case& c : cases) {
    puzzle.Title = c.typed;
    puzzle.Entries[1].Clue = c.typed;
    puzzle.Entries[2].Clue = c.typed;
    const json doc = ReadBack(true);
    EXPECT_EQ(doc["title"], c.written) << c.typed;
    EXPECT_EQ(doc["clues"]["Across"][0][1], c.written) << c.typed;
    EXPECT_EQ(doc["clues"]["Down"][0][1], c.written) << c.typed;
  }
}

TEST_F(IpuzTest, PlainTextKeepsTheTextAsTypedAndTheRestAlike) {
  SumsPuzzle(puzzle);
  puzzle.Title = "3 < 5 & 4";
  puzzle.Entries[2].Clue = "<b>bold</b>";
  json plain = ReadBack(true, IpuzText::Plain);
  EXPECT_EQ(plain["title"], "3 < 5 & 4");
  EXPECT_EQ(plain["clues"]["Across"][0][1], "<b>bold</b>");
  // Only the texts differ from the file's document.
  json html = ReadBack(true);
  // With the title and clues made equal, the comparison covers the rest of the two documents.
  plain["title"] = html["title"];
  plain["clues"] = html["clues"];
  EXPECT_EQ(plain, html);
}

TEST_F(IpuzTest, NumbersFollowThePrintOrder) {
  puzzle.GridWidth = 5;
  puzzle.GridHeight = 4;
  puzzle.Title = "Order";
  // Typed out of order: a shared start square, a later across, and an entry not placed.
  PutEntry(puzzle, 1, "77", 4, 3, 'A', "Sevens");
  PutEntry(puzzle, 2, "4567", 1, 1, 'A', "Four up");
  PutEntry(puzzle, 3, "999", 0, 0, 'N', "Never placed");
  PutEntry(puzzle, 4, "456", 1, 1, 'D', "Four down");
  PutEntry(puzzle, 5, "59", 3, 1, 'D', "Five nine");
  const json doc = ReadBack(true);
  EXPECT_EQ(doc["clues"]["Across"], json::parse(R"([[1, "Four up"], [3, "Sevens"]])"));
  EXPECT_EQ(doc["clues"]["Down"], json::parse(R"([[1, "Four down"], [2, "Five nine"]])"));
  EXPECT_EQ(doc["puzzle"][0], json::parse(R"([1, 0, 2, 0, "#"])"));
  EXPECT_EQ(doc["puzzle"][2], json::parse(R"([0, "#", "#", 3, 0])"));
  EXPECT_EQ(doc.dump().find("Never placed"), std::string::npos);
}

TEST_F(IpuzTest, FullGridHasEveryRowAndColumn) {
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  puzzle.Title = "Full";
  PutEntry(puzzle, 1, std::string(MaxGridWidth, '8'), 1, MaxGridHeight, 'A', "Last row");
  PutEntry(puzzle, 2, std::string(MaxGridHeight, '9'), MaxGridWidth, 1, 'D', "Last column");
  const json doc = ReadBack(true);
  ASSERT_EQ(doc["puzzle"].size(), static_cast<std::size_t>(MaxGridHeight));
  for (const json& row : doc["puzzle"]) ASSERT_EQ(row.size(), static_cast<std::size_t>(MaxGridWidth));
  // The down entry starts in the top row, so it gets 1 although it was put in second; the across
  // entry in the last row gets 2.
  EXPECT_EQ(doc["puzzle"][0][MaxGridWidth - 1], 1);
  EXPECT_EQ(doc["puzzle"][MaxGridHeight - 1][0], 2);
  EXPECT_EQ(doc["solution"][MaxGridHeight - 1][MaxGridWidth - 1], "9");  // written last, by the down entry
  // The square beside the shared corner still has the across entry's digit, so the down entry
  // replaced just the corner.
  EXPECT_EQ(doc["solution"][MaxGridHeight - 1][MaxGridWidth - 2], "8");
}

}  // namespace
}  // namespace gw::test
