// The printer of the host, chosen by GRIDWISE_PRINTER: a device, a file, or a command fed on its
// standard input. The print command sees it only through the operations at the end of this file.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "printing/page_model.h"

namespace gw {

// The two printouts of the Print command.
enum class Printout { Blank, Solution };

// Where printouts go. Bytes pass unchanged.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // The printer test: opens the printer when it is not open and writes one blank, failing at
  // once when the printer is not ready.
  virtual bool Test() = 0;
  // Writes bytes after a successful test; false when the printer failed on the way.
  virtual bool Write(const std::string& bytes) = 0;
  // The end of one Print command; printed tells whether a page went out. Returns the message
  // for the user when handing the job on failed, or an empty text.
  virtual std::string EndJob(bool printed) = 0;
  // A typeset printer (PDF) takes each printout as its page model instead of its text, and draws
  // the whole job at its end.
  virtual bool Typesets() const { return false; }
  virtual void TakePrintout(const PageModel&, Printout) {}
  // What the user is told when the printer test failed.
  virtual std::string TestFailure() const;
};

// How long a busy device may accept nothing before a printout counts as failed.
constexpr std::chrono::milliseconds DeviceStallLimit{30000};

// A device or FIFO (written without waiting when it is not ready), or else a file that each
// printout is appended to; createFile allows a missing path to be created as that file.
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

// Runs command by /bin/sh -c with bytes on its standard input and waits for it: the message for
// the user when it failed, or an empty text. whole: stopping before the last byte is a failure too.
std::string RunPrintCommand(const std::string& command, const std::string& bytes, bool whole);

// Opens the printer for the run; a printer that cannot be opened now is tried again later.
void OpenPrinter();
// Puts port in place of the printer of the run (tests).
void UsePrinter(std::unique_ptr<PrinterPort> port);

bool PrinterTest();
bool PrintText(const std::string& text);
std::string EndPrintJob(bool printed);
std::string PrinterTestFailure();
bool PrinterTypesets();
void TypesetPrintout(const PageModel& model, Printout printout);

}  // namespace gw
