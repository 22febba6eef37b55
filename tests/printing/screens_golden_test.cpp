// The print command's screens whole, reached from the menu: its two questions, the messages
// that stop it, and the cleared screen with the message of a clue that cannot be laid out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing/print_test_support.h"
#include "screens/console/boxes.h"
#include "shell/program.h"
#include "support/golden_screen.h"

namespace gw::test {
namespace {

const Legend Colour = {{'.', LightGrey, Blue}, {'g', LightGreen, Blue}, {'h', White, Cyan},
                       {'k', White, Magenta},  {'l', Yellow, Magenta},  {'y', Yellow, Green},
                       {'r', White, Red}};

const GoldenFile BlankQuestion{"printing", "blank_question", Colour};
const GoldenFile SolutionQuestion{"printing", "solution_question", Colour};
const GoldenFile NoClue{"printing", "no_clue", Colour};
const GoldenFile NoPrinter{"printing", "no_printer", Colour};
const GoldenFile ClueTooLong{"printing", "clue_too_long", Colour};

class PrintGoldenTest : public PrintTest {
 protected:
  // Item 7 from the menu, then these keys; the screen at the wait for the key after them.
  ::testing::AssertionResult WaitsOn(const KeyScript& keys, const GoldenFile& golden) {
    session.menu.choice = session.menu.last = PrintItem;
    Keys(Return + keys);
    if (!RunOutOfKeys([this] { CommandLoopStep(session); })) return ::testing::AssertionFailure() << "the loop went on";
    return ScreenIs(golden);
  }
};

TEST_F(PrintGoldenTest, BlankQuestion) {
  SumsPuzzle(puzzle);
  EXPECT_TRUE(WaitsOn({}, BlankQuestion));
}

TEST_F(PrintGoldenTest, SolutionQuestionOverTheBlankOne) {
  SumsPuzzle(puzzle);
  EXPECT_TRUE(WaitsOn(Type("n"), SolutionQuestion));
}

TEST_F(PrintGoldenTest, APlacedEntryWithoutAClue) {
  SumsPuzzle(puzzle);
  puzzle.Entries[2].Clue = "";
  EXPECT_TRUE(WaitsOn({}, NoClue));
}

TEST_F(PrintGoldenTest, NoPrinter) {
  SumsPuzzle(puzzle);
  UsePrinter(std::make_unique<NeverReadyPort>());
  EXPECT_TRUE(WaitsOn({}, NoPrinter));
}

TEST_F(PrintGoldenTest, ClueTooLongOnTheClearedScreen) {
  SumsPuzzle(puzzle);
  puzzle.Entries[2].Clue = "Count " + std::string(40, 'u');
  EXPECT_TRUE(WaitsOn(Type("y"), ClueTooLong));
}

}  // namespace
}  // namespace gw::test
