// The user steps of the Print road that the printing tests share: clues given, the two
// questions answered, a message box read and dismissed.
#pragma once

#include <string>
#include <vector>

#include "screens/session/menu_item.h"
#include "tmux/tmux_session.h"

namespace gw::test {

inline const char* const BlankQuestion = "   Do you want to print the crossnumber blank?   ";
inline const char* const SolutionQuestion = "   Do you want to print the crossnumber solution?   ";

// Item 2: a clue for each entry in table order; fewer clues than entries end with Return and 'Y'.
void GiveClues(TmuxSession& s, const std::vector<std::string>& entries, const std::vector<std::string>& clues);
// A yes/no question of the Print command, yellow on green, answered.
void Answer(TmuxSession& s, const std::string& question, const std::string& key);
// Item 7 with both questions answered; the menu opens on item 7 again.
void Print(TmuxSession& s, const std::string& blank, const std::string& solution);
// A message box, white on red, dismissed; the menu opens on item.
void ExpectMessage(TmuxSession& s, const std::string& text, MenuItem item);

}  // namespace gw::test
