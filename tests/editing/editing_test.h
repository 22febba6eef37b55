// The fixture of the editing screens: a puzzle with a chosen list of entries.
#pragma once

#include <string>
#include <vector>

#include "support/screen_test.h"

namespace gw::test {

class EditingTest : public ScreenTest {
 protected:
  // Entries 1 to texts.size() with these texts, each placed across.
  static void SetEntries(Puzzle& puzzle, const std::vector<std::string>& texts);
  // count entries "1001", "1002", ...: all of one length, so sorting keeps their order.
  void SetNumberedEntries(int count);
  static std::string NumberedText(int i) { return std::to_string(1000 + i); }
  void Unplace(int i) { puzzle.Entries[i].Dir = 'N'; }

  using ScreenTest::RunOutOfKeys;
  // Runs a screen on the session, keeping the item it returns as the menu loop does.
  bool RunOutOfKeys(CommandId (*screen)(Session&)) {
    return ScreenTest::RunOutOfKeys([this, screen] { session.menu.choice = screen(session); });
  }

  // Screen columns at which a message box writes its message and a yes/no box its question (row 9 at row 8).
  static int MessageColumn(const std::string& message) { return 40 - (static_cast<int>(message.size()) + 4) / 2 + 2; }
  static int QuestionColumn(const std::string& question) {
    return 40 - (static_cast<int>(question.size()) + 7) / 2 + 4;
  }
  // The message box of a command refused for want of entries is on row 11.
  static std::string MessageShown(const std::string& message) {
    return Text(MessageColumn(message), 11, static_cast<int>(message.size()));
  }
};

}  // namespace gw::test
