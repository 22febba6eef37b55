// The print command's screens whole, reached from the menu: its two questions, the messages
// that stop it, and the cleared screen with the message of a clue that cannot be laid out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing/print_test_support.h"
#include "screens/console/boxes.h"
#include "support/golden_test.h"

namespace gw::test {
namespace {

const GoldenFile BlankQuestion{"printing", "blank_question", ColourLegend};
const GoldenFile SolutionQuestion{"printing", "solution_question", ColourLegend};
const GoldenFile NoClue{"printing", "no_clue", ColourLegend};
const GoldenFile NoPrinter{"printing", "no_printer", ColourLegend};
const GoldenFile ClueTooLong{"printing", "clue_too_long", ColourLegend};

using PrintGoldenTest = GoldenTest<PrintTest>;

TEST_F(PrintGoldenTest, BlankQuestion) {
  SumsPuzzle(puzzle);
  EXPECT_TRUE(ItemWaitsOn(PrintItem, {}, BlankQuestion));
}

TEST_F(PrintGoldenTest, SolutionQuestionOverTheBlankOne) {
  SumsPuzzle(puzzle);
  EXPECT_TRUE(ItemWaitsOn(PrintItem, Type("n"), SolutionQuestion));
}

TEST_F(PrintGoldenTest, APlacedEntryWithoutAClue) {
  SumsPuzzle(puzzle);
  puzzle.Entries[2].Clue = "";
  EXPECT_TRUE(ItemWaitsOn(PrintItem, {}, NoClue));
}

TEST_F(PrintGoldenTest, NoPrinter) {
  SumsPuzzle(puzzle);
  UsePrinter(std::make_unique<NeverReadyPort>());
  EXPECT_TRUE(ItemWaitsOn(PrintItem, {}, NoPrinter));
}

TEST_F(PrintGoldenTest, ClueTooLongOnTheClearedScreen) {
  SumsPuzzle(puzzle);
  puzzle.Entries[2].Clue = "Count " + std::string(40, 'u');
  EXPECT_TRUE(ItemWaitsOn(PrintItem, Type("y"), ClueTooLong));
}

}  // namespace
}  // namespace gw::test
