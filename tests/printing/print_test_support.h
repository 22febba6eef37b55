// Puzzles set up directly in a puzzle value, and a screen fixture whose printer is a file.
#pragma once

#include <string>

#include "engines/printers/printer.h"
#include "support/screen_test.h"

namespace gw::test {

// Writes entry i with its place and clue, and its characters into the grid; EntryCount grows to i.
void PutEntry(Puzzle& puzzle, int i, const std::string& text, int col, int row, char dir, const std::string& clue = "");
// The 5 by 3 puzzle Sums: 345 down from (3, 1), clue Three more; 123 across from (1, 1), clue Count up.
void SumsPuzzle(Puzzle& puzzle);

// A printer that is never ready.
class NeverReadyPort : public PrinterPort {
 public:
  bool Test() override { return false; }
  bool Write(const std::string&) override { return false; }
  PrinterMessage EndJob(bool, JobWatch&) override { return {}; }
};

// Code page 437 bytes of UTF-8 text, so that expected printouts can be written as they look.
std::string Cp437(const std::string& utf8);
std::string ReadFile(const std::string& path);

// A fresh directory, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class PrintTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Everything printed to the file printer so far.
  std::string Printed() const { return ReadFile(PrinterFile()); }
  std::string PrinterFile() const { return dir.Path("printout.prn"); }
  // Whether a screen shown while waiting for a key held text.
  bool Showed(const std::string& text);
  // Whether a message box with exactly this message was shown.
  bool ShowedMessage(const std::string& message) { return Showed("\xBA" + message + " \xBA"); }

  TempDir dir;
};

}  // namespace gw::test
