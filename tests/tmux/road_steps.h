// The user steps that the real-terminal road tests share: past the start box, choosing menu
// items, Create through item 1, and the few text helpers the expected screens are built with.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "screens/session/menu_item.h"
#include "tmux/tmux_session.h"

namespace gw::test {

// A test of the real program; skipped where tmux cannot be run.
class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// From the start box, the colour key (a tmux key name), up to the home screen's whole menu.
void ToHomeScreen(TmuxSession& s, const std::string& key = "x");
// The same, until the menu highlights item 1 (a terminal with colours).
void ToHomeMenu(TmuxSession& s, const std::string& key = "x");

// The text of a menu item as the home screen shows it.
std::string ItemText(MenuItem item);

// Whether the menu highlights the tag of item (1 to 7), white on cyan.
bool MenuHighlights(TmuxSession& s, MenuItem item);
// Waits until the menu highlights item.
testing::AssertionResult MenuOn(TmuxSession& s, MenuItem item);
// Waits until the whole menu is shown (items 1 and 7) with item highlighted.
testing::AssertionResult WaitForMenuOn(TmuxSession& s, MenuItem item);

// Waits until the whole screen is the golden; the failure shows how it differs.
testing::AssertionResult ShowsGolden(TmuxSession& s, const GoldenFile& golden);

// Item chosen by its digit; Return once the menu highlights it.
void Choose(TmuxSession& s, MenuItem item);
// The text typed, then Return (Return alone for an empty text).
void Reply(TmuxSession& s, const std::string& text);

// Past Save's word of where the puzzle went ("Saved as FILE"), to the menu on item 7.
void PastSavedMessage(TmuxSession& s, const std::string& file);

// Item 1, then the title and the two sizes, each after its prompt (an empty size is the largest).
void AnswerCreate(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down);
// The same, up to the prompt of the entry list.
void StartCreate(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down);
// Each entry after its numbered prompt; ends when the prompt of the next one is shown.
void TypeEntries(TmuxSession& s, const std::vector<std::string>& entries);
// Create with these replies on a puzzle without unsaved changes, past the display (none for a
// single entry), up to the menu on item 2.
void CreatePuzzle(TmuxSession& s, const std::string& title, const std::string& across, const std::string& down,
                  const std::vector<std::string>& entries);

// count copies of text.
std::string Repeat(const std::string& text, int count);
// An 80-column row of blanks holding the texts at their columns (UTF-8: one character a column).
std::string Line(std::initializer_list<std::pair<int, std::string>> texts);
// An 80-column row with the text (ASCII) in its middle.
std::string Centred(const std::string& text);
// The screen column (from 1) of the character at byte at of a captured row.
int ScreenColumn(const std::string& row, std::size_t at);

}  // namespace gw::test
