// The Print command: the blank puzzle with its clue lists, and the solution.
#pragma once

#include "engines/pages/page_model.h"
#include "screens/session/session.h"

namespace gw {

// Returns where the menu goes on.
CommandId PrintPuzzle(Session& session);
// The two printouts of model, the session's puzzle in print order; false when the printer
// failed on the way (the user has been told).
bool PrintBlankPuzzle(Session& session, const PageModel& model);
bool PrintSolution(Session& session, const PageModel& model);

inline const char* const PrinterFailedMessage = " The printer failed in the middle of the printout! ";

}  // namespace gw
