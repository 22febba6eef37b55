// Pieces shared by the editing screens: prompts, input boxes and the number reply.
#pragma once

#include <cstddef>
#include <string>

#include "base/toolkit/outcome.h"
#include "screens/console/console.h"

namespace gw {

// A rectangle of the screen, in screen coordinates.
struct ScreenBox {
  int x1, y1, x2, y2;
};

// On the full screen, in the current background.
void WriteCentredLine(int row, int colour, const std::string& text);
// Makes the full screen active and writes text at (x, y) in the given colours.
void WritePrompt(int x, int y, const std::string& text, int foreground, int background);
// Makes box the active window, light green on black, and clears it.
void OpenInputBox(const ScreenBox& box);

// An accepted reply to a list screen's number prompt.
struct ListChoice {
  bool letter;  // the screen's command letter, in either case
  int number;   // otherwise an entry number, 0 to end
};
// Reads replies (keeping maxLength characters) in the cleared box until one is the
// letter or a whole number from 0 to highest; the others are refused silently.
ListChoice ReadListChoice(const ScreenBox& box, std::size_t maxLength, char letter, int highest);

// The grid-size prompts of Create and Edit entries.
std::string AcrossSizePrompt();
std::string DownSizePrompt();

// Where a typed clue or title was written to fit code page 437, tells how in a message box:
// "Clue 3 changed: superscript 3 written as ^3". what names the text; kept is how many of the
// reply's characters it keeps. True when the box was shown, for the caller to draw again.
bool TellChanges(const std::string& what, const LineReply& reply, std::size_t kept);

// Whether a typed answer, as CleanText leaves it, can be an entry; or why not. An empty reply
// is no answer (it ends a list or deletes an entry) and is the caller's to judge.
Status CheckAnswer(const std::string& cleaned);
// Writes why a reply was refused on a line of its own at the cursor, in yellow; the text
// colour is then textColour again.
void WriteRefusal(const std::string& reason, int textColour);

// The text with its first character capitalised when it is a letter a to z.
std::string CapitaliseFirst(std::string text);

}  // namespace gw
