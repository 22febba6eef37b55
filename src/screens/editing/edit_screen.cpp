/*
 * Holds the screen writing and reply checking that the editing screens have in common. The drawing
 * helpers set the active window or colours and leave them so, and callers rely on that for what
 * they write next. The checks only judge a text and return the verdict; asking again is left to
 * the caller, except in the list prompt, which loops by itself.
 */
#include "screens/editing/edit_screen.h"

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {

void WriteCentredLine(int row, int colour, const std::string& text) {
  SetTextColour(colour);
  WriteLineAt(1, row, CentreText(text, ScreenWidth));
}

void WritePrompt(int x, int y, const std::string& text, int foreground, int background) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetTextColour(foreground);
  SetBackColour(background);
  WriteAt(x, y, text);
}

void OpenInputBox(const ScreenBox& box) {
  SetWindow(box.x1, box.y1, box.x2, box.y2);
  SetTextColour(LightGreen);
  SetBackColour(Black);
  ClearWindow();
}

ListChoice ReadListChoice(const ScreenBox& box, std::size_t maxLength, char letter, int highest) {
  for (;;) {
    OpenInputBox(box);
    const std::string reply = ReadLine(maxLength);
    // The number is -1 beside a letter, so it can never pass for the 0 that ends a list.
    if (UpperCase(reply) == std::string(1, letter)) return {true, -1};
    int number = 0;
    if (ParseInteger(reply, number) && number >= 0 && number <= highest) return {false, number};
  }
}

std::string AcrossSizePrompt() { return "Number of squares across, max: " + std::to_string(MaxGridWidth) + "... "; }
std::string DownSizePrompt() { return "Number of squares down, max: " + std::to_string(MaxGridHeight) + "..."; }

// The note gets the room that the opening words leave: "Clue 3 changed: " takes 16 characters, so
// MessageBoxRoom - 18 remain. An empty note means there is nothing to tell, and no box appears.
bool TellChanges(const std::string& what, const LineReply& reply, std::size_t kept) {
  const std::string told = what + " changed: ";
  // The box pads the message with a blank on either side.
  const std::string note = ChangeNote(reply.changes, kept, MessageBoxRoom - 2 - told.size());
  if (note.empty()) return false;
  MessageBox(told + note, BoxPadding::OneBlank);
  return true;
}

Status CheckAnswer(const std::string& cleaned) {
  // Comes before the length test, which would also catch a single blank but give the wrong reason.
  if (cleaned == " ") return Failure{"Digits only"};
  if (cleaned.size() == 1 || cleaned.size() > MaxEntryText)
    return Failure{"An answer needs 2 to " + std::to_string(MaxEntryText) + " digits"};
  return {};
}

void WriteRefusal(const std::string& reason, int textColour) {
  SetTextColour(Yellow);
  WriteLine(reason);
  SetTextColour(textColour);
}

std::string CapitaliseFirst(std::string text) {
  // Only a to z is shifted, so digits, signs and accented characters stay as they are.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace gw
