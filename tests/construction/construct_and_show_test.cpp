// The commands that lay the entries out and show them: what each shows, marks and leaves
// the menu on, on a grid that takes the entries and on one into which nothing fits across.
#include <gtest/gtest.h>

#include <string>

#include "base/puzzle/puzzle.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"
#include "screens/session/menu_item.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

class ConstructAndShowTest : public test::ScreenTest {};

TEST_F(ConstructAndShowTest, EachConstructionShowsMarksAndLeadsTheMenuByItsRule) {
  constexpr CommandId untouched = HelpCode;  // the menu as the command had it: no construction leads there
  struct Case {
    const char* name;
    Construction kind;
    bool fits;       // the 8 by 8 grid, or the 3 by 3 into which no entry fits across
    KeyScript keys;  // the no-fit message and the display each take one
    bool shown, unsaved;
    CommandId menuChoice;
    const char* first;  // the first entry afterwards: sorted or as typed; nullptr, not checked
  } cases[] = {
      {"Create", Construction::Create, true, Return, true, true, untouched, "1235"},
      {"Create, nothing fits", Construction::Create, false, Return, false, true, EditEntriesItem, "56789"},
      {"Edit entries", Construction::EditedEntries, true, Return, true, false, untouched, "1235"},
      {"Edit entries, nothing fits", Construction::EditedEntries, false, Return, false, false, EditEntriesItem,
       "56789"},
      {"Auto Fit", Construction::AutoFit, true, Return, true, false, PrintItem, "21"},
      {"Auto Fit, nothing fits", Construction::AutoFit, false, Return + Return, true, false, PrintItem, "1234"},
      {"Auto Fit, then F9 at the display", Construction::AutoFit, true, Ext(KeyF9) + Return, true, true, RefitItem,
       nullptr},
      {"Refit", Construction::Refit, true, Return, true, true, untouched, "21"},
      {"Refit, nothing fits", Construction::Refit, false, Return, false, false, EditEntriesItem, "1234"},
      {"F9", Construction::FitAll, true, Return, true, true, RefitItem, nullptr},
      {"F9, nothing fits", Construction::FitAll, false, Return, true, true, RefitItem, nullptr},
  };
  for (const Case& c : cases) {
    session = test::StartSession();
    SetWindow(1, 1, 80, 25);
    ClearWindow();
    if (c.fits) {
      test::SetGrid(puzzle, 8, 8);
      test::SetEntries(puzzle, {"21", "87", "1235", "3534", "1884"});
    } else {
      test::SetGrid(puzzle, 3, 3);
      test::SetEntries(puzzle, {"1234", "56789"});
    }
    session.menu.choice = untouched;
    ScriptedTerminal terminal(c.keys);
    UseTerminal(&terminal);
    const LaidOut laid = ConstructAndShow(session, c.kind, 1, 2);
    EXPECT_EQ(laid.Fits(), c.fits || c.kind == Construction::FitAll) << c.name;
    EXPECT_EQ(terminal.KeysLeft(), 0U) << c.name;
    EXPECT_EQ(Dump().find("Your Crossword: ") != std::string::npos, c.shown) << c.name << "\n" << Dump();
    EXPECT_EQ(session.unsaved, c.unsaved) << c.name;
    EXPECT_EQ(laid.next, c.menuChoice) << c.name;
    if (c.first != nullptr) {
      EXPECT_EQ(puzzle.Entries[1].Text.str(), c.first) << c.name;
    }
  }
}

}  // namespace
}  // namespace gw
