// The printer of the host, chosen by GRIDWISE_PRINTER: a device, a file, or a command fed on its
// standard input. The print command sees it only through the operations at the end of this file.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engines/printing/page_model.h"

namespace gw {

// The two printouts of the Print command.
enum class Printout { Blank, Solution };

// What a print job that takes a while asks of the screen.
class JobWatch {
 public:
  virtual ~JobWatch() = default;
  // Tells the user that printing goes on; called when a command starts.
  virtual void Started() = 0;
  // Waits up to ms for the user; true when the user asks to end the job (Esc).
  virtual bool StopAsked(int ms) = 0;
};

// What the printer tells the user. Its own texts are kept bare, for any reader, and are shown
// with a blank each side in their box; what a print command said, and NoPrinterMessage with its
// one leading blank, are shown as they are.
struct PrinterMessage {
  PrinterMessage(std::string text = "", bool bare = false) : Text(std::move(text)), Bare(bare) {}
  std::string Text;
  bool Bare;
};

// Where printouts go. Bytes pass unchanged.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // The printer test: opens the printer when it is not open and writes one blank, failing at
  // once when the printer is not ready. A file or command holds the blank until a page follows.
  virtual bool Test() = 0;
  // Writes bytes after a successful test; false when the printer failed on the way.
  virtual bool Write(const std::string& bytes) = 0;
  // The end of one Print command; printed tells whether a page went out. Returns the message
  // for the user when handing the job on failed, or an empty text.
  virtual PrinterMessage EndJob(bool printed, JobWatch& watch) = 0;
  // A typeset printer (PDF) takes each printout as its page model instead of its text, and draws
  // the whole job at its end.
  virtual bool Typesets() const { return false; }
  virtual void TakePrintout(const PageModel&, Printout) {}
  // What the user is told when the printer test failed.
  virtual PrinterMessage TestFailure() const;
};

// What a failed printer test tells the user, unless the printer says more.
inline const char* const NoPrinterMessage = " No printer detected- check that it is connected and switched on!";

// How long a print command may run before it is ended.
constexpr std::chrono::seconds CommandTimeLimit{60};

// Runs command by /bin/sh -c with bytes on its standard input, while watch may end it; the
// message for the user when it failed, was ended or ran too long, or an empty text. A whole job
// (a PDF) also fails when the command stopped reading before its end.
std::string RunPrintCommand(const std::string& command, const std::string& bytes, JobWatch& watch,
                            bool whole = false, std::chrono::milliseconds limit = CommandTimeLimit);

// How long a busy device may accept nothing before a printout counts as failed.
constexpr std::chrono::milliseconds DeviceStallLimit{30000};

// A device or FIFO (written without waiting when it is not ready; a terminal device in raw
// output mode), or else a file that each printout is appended to; createFile allows a missing
// path to be created as that file.
std::unique_ptr<PrinterPort> MakePathPrinter(const std::string& path, bool createFile,
                                             std::chrono::milliseconds stallLimit = DeviceStallLimit);
// A command run by /bin/sh -c once for each Print command that printed a page, fed every byte.
std::unique_ptr<PrinterPort> MakeCommandPrinter(const std::string& command);
// The pages of each Print command that printed, as a PDF file written anew (as Save writes) ...
std::unique_ptr<PrinterPort> MakePdfFilePrinter(const std::string& path);
// ... or as a PDF fed to one run of a command, as MakeCommandPrinter runs it.
std::unique_ptr<PrinterPort> MakePdfCommandPrinter(const std::string& command);
// The printer that a GRIDWISE_PRINTER value names: empty for /dev/lp0, "|command", "pdf|command",
// a path ending in .pdf, or another path.
std::unique_ptr<PrinterPort> MakePrinter(const std::string& setting);

// Opens the printer for the run; a printer that cannot be opened now is tried again later.
void OpenPrinter();
// Puts port in place of the printer of the run (tests).
void UsePrinter(std::unique_ptr<PrinterPort> port);

bool PrinterTest();
bool PrintText(const std::string& text);
// Ends the job of one Print command; watch shows a command that runs meanwhile and may end it.
// The message for the user, or an empty text.
PrinterMessage EndPrintJob(bool printed, JobWatch& watch);
PrinterMessage PrinterTestFailure();
bool PrinterTypesets();
void TypesetPrintout(const PageModel& model, Printout printout);

}  // namespace gw
