// Where Print sends its printouts when the default printer does not answer: a CUPS printer
// chosen from a list, or PDF files in the puzzle's folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gw {

// The list's last choice, after the printers.
inline constexpr const char* SavePdfChoice = "Save as PDF";

// A box over the menu listing choices, the first highlighted; Up and Down move, going round at
// the ends, Enter takes one, Esc takes none.
std::optional<std::size_t> ChooseFromList(const std::string& heading, const std::vector<std::string>& choices);

// Puts the printer chosen in place of the default one for this Print command, or PDF files
// when there is no printer and the user wants them; false when the user wanted neither.
bool ChooseStandInPrinter();

}  // namespace gw
