// The text printout drawn from a page model alone, with no terminal: the clue layout's
// problems in the order of the entries, and the pages around the model.
#include "engines/pages/text_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/headless_test.h"

namespace gw {
namespace {

// A printed clue column is 36 characters, 4 for the number and 32 for text, so two of these
// 19-letter words (19 + 1 + 19 = 39) cannot share a line.
const std::string Word19 = std::string(19, 'w') + " ";
// The first three words take a line apiece; the fourth shares its line with "end", since 19 + 1 +
// 3 = 23 fits in 32.
const std::string FourLines = Word19 + Word19 + Word19 + Word19 + "end";  // four lines each
// Forty letters against 32 text columns.
const std::string TooLong = std::string(40, 'x');                         // no blank to break at

// A 3 by 3 model without squares used; the clues carry their places in the table.
PageModel Lists(const std::vector<std::pair<char, std::string>>& clues) {
  PageModel model;
  model.title = "Lists";
  model.width = 3;
  model.height = 3;
  model.squares.resize(9);
  // Counts through both lists together, so the third clue is entry 3 even when it is the first in
  // its own list. The expected order of the problems rests on this number.
  int entry = 0;
  for (const auto& [dir, text] : clues) {
    ++entry;
    (dir == 'A' ? model.across : model.down).push_back(PageClue{entry, text, entry});
  }
  return model;
}

using Problems = std::vector<LayoutProblem>;
constexpr LayoutProblem TooLongWord = LayoutProblem::WordTooLong;
constexpr LayoutProblem Full = LayoutProblem::ColumnFull;

struct ProblemCase {
  const char* name;
  std::vector<std::pair<char, std::string>> clues;  // in table order
  Problems problems;
};
// googletest finds this overload by argument-dependent lookup and shows a failing case by its name
// instead of by its contents.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::pair<char, std::string>> Repeat(int n, char dir, const std::string& text) {
  return std::vector<std::pair<char, std::string>>(static_cast<std::size_t>(n), {dir, text});
}
template <typename... Parts>
std::vector<std::pair<char, std::string>> Join(const Parts&... parts) {
  // The comma fold runs left to right, so the groups keep the order in which they are passed, and
  // that becomes the table order in Lists.
  std::vector<std::pair<char, std::string>> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

class LayoutProblemTest : public test::HeadlessTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(LayoutProblemTest, ComeInTableOrderAcrossBothListsAndAFullListOnce) {
  const ProblemCase& c = GetParam();
  // Whole vectors are compared, so a missing or repeated problem fails as well as a wrong one.
  EXPECT_EQ(BlankPuzzleText(Lists(c.clues)).problems, c.problems);
}

// In the third case the thirty-first across clue is entry 4 + 1 + 27 = 32, between the long words
// at entries 5 and 33; "one more" finds no room either but adds no second ColumnFull. In the last
// case each list gets 20 + 11 = 31 clues, one more than it holds.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutProblemTest,
                         ::testing::Values(ProblemCase{"None", {{'A', "Count up"}, {'D', "Three more"}}, {}},
                                           ProblemCase{"DownBeforeAcrossWhereTheTableSaysSo",
                                                       {{'D', TooLong}, {'A', "fine"}, {'A', TooLong}},
                                                       {TooLongWord, TooLongWord}},
                                           // Thirty four-line clues fill a list; the clues after them find no room.
                                           ProblemCase{"AFullListBetweenTwoLongWords",
                                                       Join(Repeat(4, 'A', FourLines), Repeat(1, 'D', TooLong),
                                                            Repeat(27, 'A', FourLines), Repeat(1, 'D', TooLong),
                                                            Repeat(1, 'A', "one more")),
                                                       {TooLongWord, Full, TooLongWord}},
                                           ProblemCase{"EachListFullOnce",
                                                       Join(Repeat(20, 'D', FourLines), Repeat(20, 'A', FourLines),
                                                            Repeat(11, 'D', FourLines), Repeat(11, 'A', FourLines)),
                                                       {Full, Full}}),
                         test::ByName);

class TextPagesTest : public test::HeadlessTest {};

TEST_F(TextPagesTest, AFullListIsPrintedToItsLastLine) {
  const TextPage page = BlankPuzzleText(Lists(Repeat(31, 'A', FourLines)));
  // Title, blank, 11 picture lines, blank, heading, then 120 clue lines and the form feed.
  std::vector<std::string> lines;
  // Splits at CR LF; text after the last pair would not be counted as a line.
  for (std::size_t at = 0, end; (end = page.bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(page.bytes.substr(at, end - at));
  // This has to stop the test on failure, because lines up to 135 are indexed below. Thirty clues
  // of four lines make the 120; the thirty-first must add none.
  ASSERT_EQ(lines.size(), 15u + 120u + 1u);
  // 4 + 20 + 12 fill the 36 columns of the across list; a gap of 4 and 36 blanks for the empty
  // down list follow.
  EXPECT_EQ(lines[15], "1.  " + Word19 + std::string(12, ' ') + "    " + std::string(36, ' '));
  // Index 15 + 119 is the fourth line of clue 30, with blanks where a first line has its number.
  EXPECT_EQ(lines[134].substr(0, 36), "    " + Word19 + "end" + std::string(9, ' '));
  EXPECT_EQ(lines[135], "\f");
}

TEST_F(TextPagesTest, TheSolutionShowsEachSquaresCharacter) {
  PageModel model = Lists({});
  model.title = "Sums";
  // Column x is printed at offset 2x + 2, so this character lands at 4 and the one in column 3 at
  // 8. The clue number is not printed.
  model.At(1, 1) = PageSquare{true, '1', 1};
  model.At(3, 3) = PageSquare{true, '5', 0};
  EXPECT_EQ(SolutionText(model), "Solution for: Sums\r\n \r\n    1     \r\n          \r\n        5 \r\n\f\r\n");
}

TEST_F(TextPagesTest, ANumberStandsInTheCornerOfItsSquareEvenWhenItIsShaded) {
  PageModel model = Lists({});
  model.At(2, 1) = PageSquare{true, '4', 12};
  model.At(1, 3) = PageSquare{false, ' ', 7};
  const GridPicture picture = BuildGridPicture(model);
  EXPECT_EQ(picture[1],
            "\xB1\xB1\xB1\xB1"
            "12\xBF\xB1\xB1\xB1\xB1");
  EXPECT_EQ(picture[7],
            "\xB1"
            "7\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1");
}

}  // namespace
}  // namespace gw
