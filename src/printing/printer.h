// The printer of the host, chosen by GRIDWISE_PRINTER.
#pragma once

namespace gw {

// Opens the printer for the run; a printer that cannot be opened now is tried again later.
void OpenPrinter();

}  // namespace gw
