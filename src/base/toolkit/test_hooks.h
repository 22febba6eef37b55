// Points at which a test holds or fails the program, to show what happens in a race or an
// internal error. They act only in the test build (GRIDWISE_TEST_HOOKS); the installed
// program reads no variable for them and they do nothing there.
#pragma once

namespace gw {

// Where GRIDWISE_TEST_HOLD names a file not yet there: makes it, holding the process id, and
// waits until it is removed (a minute at most). Called once a new file is whole beside the
// one it will replace, before it takes its place.
void HoldForTests();

// Throws where GRIDWISE_TEST_THROW names this command (export, clues, new or fit).
void ThrowForTests(const char* command);

}  // namespace gw
