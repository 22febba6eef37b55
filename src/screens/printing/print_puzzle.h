// The Print command: the blank puzzle with its clue lists, and the solution.
#pragma once

namespace gw {

void PrintPuzzle();
// The two printouts; false when the printer failed on the way (the user has been told).
bool PrintBlankPuzzle();
bool PrintSolution();

inline const char* const PrinterFailedMessage = " The printer failed in the middle of the printout! ";

}  // namespace gw
