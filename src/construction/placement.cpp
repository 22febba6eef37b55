/*
 * Placing leaves the grid unchanged here, and both tests answer false.
 */
#include "construction/placement.h"

namespace gw {

void PlaceEntry(int, int, int, int, bool) {}
bool CanPlaceAcross(int, int, int, int) { return false; }
bool CanPlaceDown(int, int, int, int) { return false; }

}  // namespace gw
