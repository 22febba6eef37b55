#include "printing/printer.h"

namespace gw {

void OpenPrinter() {}

}  // namespace gw
