// The end of a print job as the screen shows it: a box while a print command runs, Esc to end it.
#pragma once

#include "engines/printers/printer.h"
#include "screens/session/session.h"

namespace gw {

// Ends the job of one Print command on the printer of the run; the message for the user, or an
// empty text.
PrinterMessage EndPrintJob(const Palette& palette, bool printed);

}  // namespace gw
