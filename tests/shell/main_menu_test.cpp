/*
 * Runs MainMenu on scripted keys and checks the session's choice and last item, the result, and
 * the screen it draws. Where no key makes the menu return, RunOutOfKeys ends it once the script is
 * used up, and the state and screen at that moment are examined. The choice can hold an item or a
 * command's code, while the last item stays an item, and several tests turn on that difference.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "shell/command_table.h"
#include "support/screen_test.h"

namespace gw {
namespace {

class MainMenuTest : public test::ScreenTest {};

TEST_F(MainMenuTest, KeysMoveTheHighlightOrChooseACommand) {
  // Several rows pair a plain character with an extended key of the same number. Plain ; < > @ B
  // share theirs with F1, F2, F4, F6 and F8 but do nothing, whereas plain H and P act as Up and
  // Down, and Alt+N acts as the digit 1. The byte 0x94 sets the choice to SaveCode without
  // returning; the extended code 0x94 returns too. "HHP" from item 2 goes 1, 7, 1, wrapping at
  // both ends.
  struct Case {
    const char* name;
    MenuItem start;  // the menu's choice and last item when it opens
    KeyScript keys;
    bool returns;
    // Differs from lastChoice after a command key: "3" then F2 leaves SaveCode here and item 3
    // there.
    CommandId menuChoice;  // an item, or a command
    MenuItem lastChoice;
    bool quit;
  } cases[] = {
      {"Up on 1", CreateItem, Up, false, PrintItem, PrintItem, false},
      {"Down on 7", PrintItem, Down, false, CreateItem, CreateItem, false},
      {"5 then Return", CreateItem, Type("5") + Return, true, LoadItem, LoadItem, false},
      {"5 alone", CreateItem, Type("5"), false, LoadItem, LoadItem, false},
      {"Return runs the highlighted item", EditEntriesItem, Return, true, EditEntriesItem, EditEntriesItem, false},
      {"0, 8, 9 and letters", EditCluesItem, Type("089xqZ"), false, EditCluesItem, EditCluesItem, false},
      {"Alt+N like the digit 1", EditCluesItem, Alt('n'), false, CreateItem, CreateItem, false},
      {"Alt+N then Return", EditCluesItem, Alt('n') + Return, true, CreateItem, CreateItem, false},
      {"plain ; < > @ B", EnterCluesItem, Type(";<>@B"), false, EnterCluesItem, EnterCluesItem, false},
      {"plain H and P", EnterCluesItem, Type("HHP"), false, CreateItem, CreateItem, false},
      {"P on 7 and H on 1", PrintItem, Type("P") + Type("H"), false, PrintItem, PrintItem, false},
      {"F2 with item 3 highlighted", CreateItem, Type("3") + Fn(2), true, SaveCode, EditCluesItem, false},
      {"F1", RefitItem, Fn(1), true, HelpCode, RefitItem, false},
      {"F4", RefitItem, Fn(4), true, ShowCode, RefitItem, false},
      {"F6", RefitItem, Fn(6), true, FilesCode, RefitItem, false},
      {"F8", RefitItem, Fn(8), true, AutoFitCode, RefitItem, false},
      {"F9", RefitItem, Fn(9), true, FitAllCode, RefitItem, false},
      {"other function keys", EnterCluesItem, Fn(3) + Fn(5) + Fn(7) + Fn(10) + Fn(12), false, EnterCluesItem,
       EnterCluesItem, false},
      {"Esc", EditEntriesItem, Escape, true, EditEntriesItem, EditEntriesItem, true},
      {"a byte whose number is a command's code", RefitItem, Type("\x94"), false, SaveCode, RefitItem, false},
      {"an extended code whose number is a command's code", RefitItem, Ext(0x94), true, SaveCode, RefitItem, false},
      {"Up and Down arrows", EditEntriesItem, Up + Up + Down, false, EditCluesItem, EditCluesItem, false},
  };
  for (const Case& c : cases) {
    // A new session for each row keeps the choice of one case from leaking into the next.
    session = test::StartSession();
    session.menu.choice = session.menu.last = c.start;
    ScriptedTerminal terminal(c.keys);
    UseTerminal(&terminal);
    // Keeps this value when the keys run out before MainMenu returns, so such a case counts as not
    // quitting.
    MenuOutcome outcome = MenuOutcome::Chosen;
    const bool ranOut = RunOutOfKeys([&] { outcome = MainMenu(session); });
    EXPECT_EQ(!ranOut, c.returns) << c.name;
    EXPECT_EQ(session.menu.choice, c.menuChoice) << c.name;
    EXPECT_EQ(session.menu.last, c.lastChoice) << c.name;
    EXPECT_EQ(outcome == MenuOutcome::QuitAsked, c.quit) << c.name;
  }
}

TEST_F(MainMenuTest, OpensOnLastChoiceAfterEscFromACommandsCode) {
  session.menu.choice = SaveCode;
  session.menu.last = LoadItem;
  // Esc leaves the menu with the choice no longer on SaveCode as far as the next opening goes:
  // Return then runs item 5, the last item, and not the save.
  Keys(Escape);
  EXPECT_EQ(MainMenu(session), MenuOutcome::QuitAsked);
  Keys(Return);
  EXPECT_EQ(MainMenu(session), MenuOutcome::Chosen);
  EXPECT_EQ(session.menu.choice, LoadItem);
}

// Up and Down count round the items from the number of the choice, a command's code as well.
TEST_F(MainMenuTest, UpAndDownOnACommandsCodeCountOnFromIt) {
  struct Case {
    KeyCommand start;
    MenuItem up, down;
  } cases[] = {
      {SaveCode, EditCluesItem, LoadItem}, {ShowCode, EditEntriesItem, RefitItem},
      {FilesCode, LoadItem, PrintItem},    {AutoFitCode, RefitItem, CreateItem},
      {HelpCode, PrintItem, CreateItem},   {FitAllCode, PrintItem, EnterCluesItem},
  };
  for (const Case& c : cases) {
    for (const auto& [key, item] : {std::pair{Up, c.up}, std::pair{Down, c.down}}) {
      // Both fields are set again for each key, because the run before has moved them to an item.
      session.menu.choice = c.start;
      session.menu.last = CreateItem;
      Keys(key);
      RunOutOfKeys([this] { static_cast<void>(MainMenu(session)); });
      // SaveCode behaves as if it stood at item 4, with Up giving 3 and Down 5. HelpCode lies
      // between the ends, going to 7 or 1.
      EXPECT_EQ(session.menu.choice, item) << c.start;
      EXPECT_EQ(session.menu.last, item) << c.start;
    }
  }
}

TEST_F(MainMenuTest, StatusBarCodeHighlightsNoTag) {
  session.menu.choice = SaveCode;
  session.menu.last = EnterCluesItem;
  RunOutOfKeys([this] { static_cast<void>(MainMenu(session)); });
  // Items 1 to 7 have their tags on rows 8 to 20, every second row. Even the last item, number 2,
  // stays blue while the choice is a command's code.
  for (const MenuItem item : MenuItems()) EXPECT_EQ(Bg(22, 6 + 2 * ItemNumber(item)), Blue) << item;
}

TEST_F(MainMenuTest, HomeScreenCellByCell) {
  session.menu.choice = session.menu.last = EditCluesItem;
  RunOutOfKeys([this] { static_cast<void>(MainMenu(session)); });
  const int grey = LightGrey;
  // Title bar.
  EXPECT_EQ(Row(3), CentreText("Gridwise (Crossnumber Constructor) ", 80));
  EXPECT_TRUE(Colours(1, 80, 3, LightGreen, Blue));
  // Frame, in the text colour on the background.
  const std::string pad(18, ' '), tail(18, ' ');
  // 18 + 1 + 8 + 1 + 33 + 1 + 18 make the 80 columns; the 8 and 33 are the insides of the tag and
  // text boxes, which the rows below must match.
  EXPECT_EQ(Row(7), pad + "\xC9" + std::string(8, '\xCD') + "\xD1" + std::string(33, '\xCD') + "\xBB" + tail);
  EXPECT_EQ(Row(9), pad + "\xC7" + std::string(8, '\xC4') + "\xC5" + std::string(33, '\xC4') + "\xB6" + tail);
  EXPECT_EQ(Row(21), pad + "\xC8" + std::string(8, '\xCD') + "\xCF" + std::string(33, '\xCD') + "\xBC" + tail);
  // Row 12 is left out because it belongs to the highlighted item 3 (6 + 2 * 3); its colours are
  // checked in the loop over the items.
  for (int y = 7; y <= 21; ++y)
    if (y != 12) {
      ASSERT_TRUE(Colours(1, 80, y, grey, Blue)) << y;
    }
  // Items: the tag at column 22, the text at column 31.
  for (const MenuItem item : MenuItems()) {
    const int y = 6 + 2 * ItemNumber(item);
    const std::string text = LabelOf(*CommandOf(item));
    // The digit falls in column 23 and the label gets 31 columns. A longer label would wrap the
    // unsigned subtraction round, so labels must stay within 31 characters.
    EXPECT_EQ(Row(y), pad + "\xBA   " + std::to_string(ItemNumber(item)) + "    \xB3  " + text +
                          std::string(31 - text.size(), ' ') + "\xBA" + tail)
        << item;
    if (item == EditCluesItem) {
      // The highlight is three columns wide, the digit with a blank on either side; the rest of
      // the row keeps the normal colours.
      EXPECT_TRUE(Colours(22, 24, y, White, Cyan));
      EXPECT_TRUE(Colours(1, 21, y, grey, Blue));
      EXPECT_TRUE(Colours(25, 80, y, grey, Blue));
    } else {
      EXPECT_TRUE(Colours(1, 80, y, grey, Blue)) << item;
    }
  }
  // Status bar.
  // Esc, then the table's keys for the bar, each in 13 columns from column 2: the key in
  // white, a blank, its label in yellow.
  std::vector<std::pair<std::string, std::string>> keys = {{QuitKeyName, QuitLabel}};
  for (const HomeCommand& command : HomeCommands())
    if (command.onStatusBar) keys.emplace_back(KeyNameOf(command), LabelOf(command));
  std::string bar = " ";
  for (const auto& [key, label] : keys) {
    // The bar built so far gives the next 1-based column, 2 for the first key because of the
    // leading blank. A three-letter key there covers 2 to 4, and its label starts at 6.
    const int x = static_cast<int>(bar.size()) + 1;
    const int labelAt = x + static_cast<int>(key.size()) + 1;
    EXPECT_TRUE(Colours(x, labelAt - 2, 25, White, Magenta)) << key;
    EXPECT_TRUE(Colours(labelAt, labelAt + static_cast<int>(label.size()) - 1, 25, Yellow, Magenta)) << key;
    bar += PadRight(key + " " + label, 12);
  }
  EXPECT_EQ(Row(25), PadRight(bar, 79));
  // The colour must reach both edges of the screen, beyond the keys and labels checked above.
  EXPECT_EQ(Bg(1, 25), Magenta);
  EXPECT_EQ(Bg(80, 25), Magenta);
  EXPECT_FALSE(CursorVisible());
}

}  // namespace
}  // namespace gw
