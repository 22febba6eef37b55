/*
 * Runs PickFromList over short lists with scripted keys, then checks the line it returns, the rows
 * it leaves on the screen and the calls it makes to the besideList callback. The tests share one
 * picker set-up from FivePicker and pass the number of lines separately, which lets the same
 * picker serve lists of five, two and no lines. Keys are queued before the call, because the
 * picker reads them until Return or Esc ends it. The callback records into a vector owned by the
 * test, so that vector must outlive the picker.
 */
#include "screens/console/list_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "screens/console/boxes.h"
#include "screens/console/keys.h"
#include "support/case_names.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

// Five lines in three rows at column 5 from row 4, each row blanked over 10 columns.
constexpr int Left = 5, Top = 4, Rows = 3, Room = 10;

// The picker's callback keeps a reference to besides, so the caller's vector has to live as long
// as the picker does.
ListPicker FivePicker(PickerEnds ends, std::vector<std::size_t>& besides) {
  ListPicker picker;
  picker.place = {.left = Left, .top = Top, .rows = Rows, .room = Room};
  picker.colours = {.text = Yellow, .back = Green, .chosenText = Black, .chosenBack = LightGrey};
  picker.ends = ends;
  // Three columns wide, " L0" to " L4", and so narrower than Room: the blanking after the text can
  // be told from the text itself.
  picker.lineOf = [](std::size_t k) { return " L" + std::to_string(k); };
  picker.besideList = [&besides](std::size_t chosen) { besides.push_back(chosen); };
  return picker;
}

struct MoveCase {
  const char* name;
  PickerEnds ends;
  KeyScript keys;
  // Index from 0 of the line that Return took; empty when Esc ended the choice.
  std::optional<std::size_t> taken;
  std::size_t firstShown;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PickerMoveTest : public ScreenTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PickerMoveTest, TakesTheLineTheKeysChoseAndKeepsItInSight) {
  const MoveCase& c = GetParam();
  std::vector<std::size_t> besides;
  Keys(c.keys);
  EXPECT_EQ(PickFromList(FivePicker(c.ends, besides), 5), c.taken);
  // No key may be left over, which shows that the picker did not end before the last key of the
  // script.
  EXPECT_EQ(KeysLeft(), 0u);
  for (int row = 0; row < Rows; ++row)
    EXPECT_EQ(Text(Left, Top + row, 3), " L" + std::to_string(c.firstShown + static_cast<std::size_t>(row))) << row;
  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(besides.empty());
  // The last line told to the callback has to be the one taken. After Esc there is no such line,
  // and value_or makes the comparison hold by itself.
  EXPECT_EQ(besides.back(), c.taken.value_or(besides.back()));
}

constexpr auto Stop = PickerEnds::Stop, Round = PickerEnds::GoRound;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PickerMoveTest, ::testing::Values(
    MoveCase{"ReturnTakesTheFirst",            Stop,  Return,                                  0, 0},
    MoveCase{"EscTakesNone",                   Stop,  Down + Escape,                           std::nullopt, 0},
    MoveCase{"UpStopsAtTheTop",                Stop,  Up + Return,                             0, 0},
    MoveCase{"DownStopsAtTheBottom",           Stop,  Down + Down + Down + Down + Down + Down + Return, 4, 2},
    MoveCase{"DownScrollsByALine",             Stop,  Down + Down + Down + Return,             3, 1},
    MoveCase{"UpGoesRoundToTheLast",           Round, Up + Return,                             4, 2},
    MoveCase{"DownGoesRoundToTheFirst",        Round, Up + Down + Return,                      0, 0},
    MoveCase{"PgDnMovesARowsWorth",            Stop,  Ext(KeyPgDn) + Return,                   3, 1},
    MoveCase{"PgDnStopsAtTheEndGoingRound",    Round, Ext(KeyPgDn) + Ext(KeyPgDn) + Return,    4, 2},
    MoveCase{"PgUpFromTheEndKeepsItsPage",     Stop,  Ext(KeyEnd) + Ext(KeyPgUp) + Return,     1, 1},
    MoveCase{"HomeAfterEnd",                   Round, Ext(KeyEnd) + Ext(KeyHome) + Return,     0, 0},
    MoveCase{"OtherKeysDoNothing",             Stop,  Type("x ") + Ext(KeyRight) + Ext(KeyLeft) + Return, 0, 0}),
    ByName);
// clang-format on

class ListPickerTest : public ScreenTest {};

// The chosen line in its colours as wide as lineOf gives it; the rest of each row, and the rows
// below a short list, blank in the rows' colours over the room; nothing beyond the room.
TEST_F(ListPickerTest, ColoursTheChosenLineAndBlanksTheRoomAroundIt) {
  // Colours the picker does not use, so that a cell it failed to paint would show up in the colour
  // checks.
  SetTextColour(White);
  SetBackColour(Red);
  // Fills columns 1 to 20 of the third row, which a list of two lines leaves without a line of its
  // own.
  WriteAt(1, Top + 2, std::string(20, '#'));
  std::vector<std::size_t> besides;
  Keys(Down + Return);
  EXPECT_EQ(PickFromList(FivePicker(PickerEnds::Stop, besides), 2), 1u);
  EXPECT_EQ(Text(Left, Top, Room), " L0       ");
  EXPECT_EQ(Text(Left, Top + 1, Room), " L1       ");
  EXPECT_TRUE(Colours(Left, Left + Room - 1, Top, Yellow, Green));
  // The chosen colours cover the three characters of " L1", columns 5 to 7; columns 8 to 14 keep
  // the colours of the other rows.
  EXPECT_TRUE(Colours(Left, Left + 2, Top + 1, Black, LightGrey));
  EXPECT_TRUE(Colours(Left + 3, Left + Room - 1, Top + 1, Yellow, Green));
  // Columns 5 to 14 are blanked and the filler stays on both sides: 4 + 10 + 6 = 20.
  EXPECT_EQ(Text(1, Top + 2, 20), "####" + std::string(Room, ' ') + "######");
  EXPECT_TRUE(Colours(Left, Left + Room - 1, Top + 2, Yellow, Green));
  // One call for the line chosen at the start and one after Down; Return adds none.
  EXPECT_EQ(besides, (std::vector<std::size_t>{0, 1}));
}

TEST_F(ListPickerTest, AnEmptyListReadsNoKey) {
  std::vector<std::size_t> besides;
  Keys(Return);
  EXPECT_EQ(PickFromList(FivePicker(PickerEnds::Stop, besides), 0), std::nullopt);
  // The Return is still queued: with nothing to choose the picker gives the same empty result as
  // Esc, but without waiting for a key.
  EXPECT_EQ(KeysLeft(), 1u);
  EXPECT_TRUE(besides.empty());
}

}  // namespace
}  // namespace gw::test
