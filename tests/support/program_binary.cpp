// The tests that start the real program find it through GRIDWISE_BINARY. ctest sets it; run on
// its own, the test binary sets it to the program built beside it before any test starts.
#include <cstdlib>

namespace {

const bool ProgramNamed = [] { return ::setenv("GRIDWISE_BINARY", GRIDWISE_BUILT_BINARY, 0) == 0; }();

}  // namespace
