// The command table as the home screen and --help read it.
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "base/toolkit/utilities.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/start_help.h"
#include "shell/usage.h"
#include "support/screen_test.h"

namespace gw {
namespace {

TEST(CommandTableTest, ItemsAreNumberedInOrderAndCodesAndKeysAreEachOnce) {
  std::set<int> codes;
  std::set<unsigned char> keys;
  int item = 0;
  for (const HomeCommand& command : HomeCommands()) {
    EXPECT_TRUE(codes.insert(command.code.Code()).second) << command.code;
    EXPECT_EQ(command.code.IsItem(), command.keyName == nullptr) << command.code;
    if (command.keyName == nullptr) {
      EXPECT_EQ(command.code.Code(), ++item) << "the menu's items come first, numbered from 1";
      EXPECT_EQ(command.key, 0);
      EXPECT_EQ(command.helpWords, nullptr);
    } else {
      EXPECT_GT(command.code.Code(), ItemCount()) << command.keyName;
      EXPECT_TRUE(keys.insert(command.key).second) << command.keyName;
      EXPECT_NE(command.helpWords, nullptr) << command.keyName;
    }
    EXPECT_NE(command.run, nullptr) << command.code;
  }
  EXPECT_EQ(item, ItemCount());
  EXPECT_EQ(ItemCount(), 7);
  EXPECT_EQ(MenuItems().size(), static_cast<std::size_t>(ItemCount()));
  // The menu's numbers that name a command are exactly the table's codes, each with its row.
  for (int number = -60; number < 256; ++number) {
    const std::optional<CommandId> command = MenuChoice::OfNumber(number).Command();
    EXPECT_EQ(command.has_value(), codes.contains(number)) << number;
    if (command) {
      EXPECT_EQ(command->Code(), number);
      EXPECT_NE(CommandOf(*command), nullptr) << number;
    }
  }
}

// The keys' paragraph of --help: once, between the lines around it, wrapped within 88
// columns, naming every key of the table with its words, in the table's order, Esc last.
TEST(CommandTableTest, HelpTellsEveryKeyOfTheTableInItsOrder) {
  const std::string help = HelpText();
  const std::size_t begin = help.find("(a terminal of at least 80x25).\nKeys: 1-" + std::to_string(ItemCount()) +
                                      " and the arrows choose a menu item, Return runs it;");
  const std::size_t end = help.find("\nAt the clue reply of Enter clues and Edit clues, F3 puts in a suggested clue;");
  ASSERT_NE(begin, std::string::npos) << help;
  ASSERT_NE(end, std::string::npos) << help;
  EXPECT_EQ(help.find("Keys:"), help.rfind("Keys:"));
  EXPECT_EQ(help.substr(0, 16), "Usage: gridwise\n");
  const std::size_t keysAt = help.find("Keys:", begin);
  std::string keys = help.substr(keysAt, end - keysAt);
  // Each line as full as 88 columns allow: the next line's first word would not have fitted.
  std::istringstream lines(keys);
  std::string last;
  for (std::string line; std::getline(lines, line); last = line) {
    EXPECT_LE(line.size(), 88U) << line;
    if (!last.empty()) {
      EXPECT_GT(last.size() + 1 + line.substr(0, line.find(' ')).size(), 88U) << last << "\n" << line;
    }
  }
  std::ranges::replace(keys, '\n', ' ');
  std::size_t at = 0;
  for (const HomeCommand& command : HomeCommands()) {
    if (command.helpWords == nullptr) continue;
    const std::string told = " " + KeyNameOf(command) + " " + command.helpWords + ",";
    EXPECT_NE(at = keys.find(told, at), std::string::npos) << told << " in order in\n" << keys;
  }
  EXPECT_TRUE(keys.ends_with(std::string(", ") + QuitKeyName + " " + QuitHelpWords + ".")) << keys;
}

class CommandTableScreenTest : public test::ScreenTest {};

// Keys whose numbers (their codes less '0') are next to the items' and the commands': the
// menu runs nothing and stays on the item, as it does after Esc when the user stays.
TEST_F(CommandTableScreenTest, AKeyWithoutARowRunsNothing) {
  const auto loop = [this] {
    while (CommandLoopStep(session)) {
    }
  };
  session.menu.choice = session.menu.last = EditCluesItem;
  RunOutOfKeys(loop);
  const std::string home = Dump();
  const std::string beyondTheCodes(1, static_cast<char>('0' + CommandId(KeyCommandsEnd).Code()));
  const std::string belowTheCodes(1, static_cast<char>('0' + CommandId(SaveCode).Code() - 1));
  for (const KeyScript& keys : {Type("0"), Type("8"), Type(belowTheCodes), Type(beyondTheCodes), Escape + Type("N")}) {
    session = test::StartSession();
    session.menu.choice = session.menu.last = EditCluesItem;
    Keys(keys);
    RunOutOfKeys(loop);
    EXPECT_EQ(session.menu.choice, EditCluesItem);
    EXPECT_EQ(KeysLeft(), 0U);
    EXPECT_EQ(Dump(), home);
  }
}

// The help page is fixed text; the commands it names must still be the table's.
TEST_F(CommandTableScreenTest, TheHelpPageNamesCommandsOfTheTable) {
  Keys(Type(" "));
  HelpScreen(session.palette);
  const std::string page = Dump();
  struct Named {
    const char* onThePage;
    CommandId code;
    const char* keyName;  // nullptr: a menu item, named by its digit
    const char* label;    // how its label begins, in capitals
  } named[] = {
      {"F2 to save your work", SaveCode, "F2", "SAVE"},
      {"F4 to see your work", ShowCode, "F4", "SHOW"},
      {"F9 fits them all", FitAllCode, "F9", "FIT ALL"},
      {"option 1, \"Create\"", CreateItem, nullptr, "CREATE"},
      {"select \"Enter Clues\"", EnterCluesItem, nullptr, "ENTER CLUES"},
      {"selecting option 7", PrintItem, nullptr, "PRINT"},
  };
  for (const Named& n : named) {
    EXPECT_NE(page.find(n.onThePage), std::string::npos) << n.onThePage << "\n" << page;
    const HomeCommand* command = CommandOf(n.code);
    ASSERT_NE(command, nullptr) << n.onThePage;
    EXPECT_EQ(KeyNameOf(*command), n.keyName != nullptr ? n.keyName : std::to_string(n.code.Code())) << n.onThePage;
    EXPECT_EQ(UpperCase(LabelOf(*command)).rfind(n.label, 0), 0U) << n.onThePage;
  }
}

}  // namespace
}  // namespace gw
