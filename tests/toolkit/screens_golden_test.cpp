// The two dialogs whole, over a screen of text: the message box and the yes/no box, at the
// sizes of the program's messages and at the widest that fits.
#include <gtest/gtest.h>

#include <string>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "support/golden_test.h"

namespace gw {
namespace {

const test::GoldenFile NoEntriesMessage{"toolkit", "no_entries_message", test::ColourLegend};
const test::GoldenFile WidestMessage{"toolkit", "widest_message", test::ColourLegend};
const test::GoldenFile UnsavedQuestion{"toolkit", "unsaved_question", test::ColourLegend};
const test::GoldenFile WidestQuestion{"toolkit", "widest_question", test::ColourLegend};

class BoxesGoldenTest : public test::GoldenTest<> {
 protected:
  // Rows of text under the box, so that the box is seen to cover them and nothing else.
  void SetUp() override {
    test::ScreenTest::SetUp();
    for (int y = 1; y <= 25; ++y) WriteAt(1, y, std::string(y == 25 ? 79 : 80, static_cast<char>('a' + y - 1)));
  }
};

TEST_F(BoxesGoldenTest, MessageBoxOfTheNoEntriesMessage) {
  EXPECT_TRUE(WaitsOn([] { MessageBox(" No numbers have been entered yet! "); }, {}, NoEntriesMessage));
}

TEST_F(BoxesGoldenTest, MessageBoxAsWideAsTheScreen) {
  EXPECT_TRUE(WaitsOn([] { MessageBox(std::string(75, 'M')); }, {}, WidestMessage));
}

TEST_F(BoxesGoldenTest, YesNoBoxOfTheUnsavedQuit) {
  EXPECT_TRUE(WaitsOn([] { AskYesNo(8, " Unsaved changes made! Do you still want to QUIT? "); }, {}, UnsavedQuestion));
}

TEST_F(BoxesGoldenTest, YesNoBoxAsWideAsTheScreen) {
  EXPECT_TRUE(WaitsOn([] { AskYesNo(19, std::string(72, 'Q')); }, {}, WidestQuestion));
}

}  // namespace
}  // namespace gw
