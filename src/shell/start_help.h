// The start box with the colour question, and the help page of F1.
#pragma once

#include <string>

#include "screens/session/session.h"

namespace gw {

// Shows the green start box and returns the key pressed (the code of an extended key).
unsigned char StartBox(const std::string& banner);
void HelpScreen(const Palette& palette);

}  // namespace gw
