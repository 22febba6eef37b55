#include "files/rescue.h"

namespace gw {

void WriteRescueFile() {}

}  // namespace gw
