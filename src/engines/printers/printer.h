// The printer of the host, chosen by GRIDWISE_PRINTER: a device, a file, or a command fed on its
// standard input. The print command sees it only through the operations at the end of this file.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/toolkit/outcome.h"
#include "engines/pages/page_model.h"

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
  // Whether the file of this name, there already, may be replaced by a printout; when not, the
  // printout is written under a new name.
  virtual bool MayReplace(const std::string& name) = 0;
};

// Where the PDF files of a Print command go: the puzzle's folder, and the name they begin with.
struct PrintoutFiles {
  std::string folder;  // in the locale's encoding
  std::string base;    // WEEK for WEEK.GWF, in the locale's encoding
};

// What the printer tells the user. Its own texts are kept bare, for any reader, and are shown
// with a blank each side in their box; what a print command said, and NoPrinterMessage with its
// one leading blank, are shown as they are.
// Done marks the report of a job that went well (the files written, the printer it went to);
// its lines are parted by '\n'.
struct PrinterMessage {
  PrinterMessage(std::string text = "", bool bare = false, bool done = false)
      : text(std::move(text)), bare(bare), done(done) {}
  std::string text;
  bool bare;
  bool done;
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
  // Where the job's files go, for a printer that writes or keeps PDF files; told before the test.
  virtual void NameJob(const PrintoutFiles&) {}
};

// What a failed printer test tells the user, unless the printer says more.
inline const char* const NoPrinterMessage = " No printer detected- check that it is connected and switched on!";

// How long a print command may run before it is ended.
constexpr std::chrono::seconds CommandTimeLimit{60};

// Runs command by /bin/sh -c with bytes on its standard input, while watch may end it; fails with
// the message for the user when it failed, was ended or ran too long. A whole job (a PDF) also
// fails when the command stopped reading before its end.
Status RunPrintCommand(const std::string& command, const std::string& bytes, JobWatch& watch, bool whole = false,
                       std::chrono::milliseconds limit = CommandTimeLimit);

// RunPrintCommand for a program and its arguments, searched for in PATH, without a shell.
Status RunPrintProgram(const std::vector<std::string>& args, const std::string& bytes, JobWatch& watch,
                       bool whole = false, std::chrono::milliseconds limit = CommandTimeLimit);

// What a program wrote on its standard output, when it ended well within limit; empty otherwise.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& args, std::chrono::milliseconds limit);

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
// Each printout of a Print command as a PDF file of its own in the job's folder (WEEK-pupils.pdf,
// WEEK-answers.pdf) ...
std::unique_ptr<PrinterPort> MakePdfFilesPrinter();
// ... or sent to a CUPS destination with lp, each printout a job; a printout that cannot be
// sent is kept as that file.
std::unique_ptr<PrinterPort> MakeCupsPrinter(const std::string& destination);
// The CUPS destinations (lpstat), the default one first; none where CUPS is missing or has none.
std::vector<std::string> CupsPrinters();

// The printer that a GRIDWISE_PRINTER value names: empty for /dev/lp0, "|command", "pdf|command",
// a path ending in .pdf, or another path.
std::unique_ptr<PrinterPort> MakePrinter(const std::string& setting);

// Opens the printer for the run; a printer that cannot be opened now is tried again later.
void OpenPrinter();
// Puts port in place of the printer of the run (tests); standsIn as the default printer, which
// Print may replace by another when it does not answer.
void UsePrinter(std::unique_ptr<PrinterPort> port, bool standsIn = false);
// Whether the printer of the run is the default one that no setting chose.
bool PrinterMayBeReplaced();
// Puts port in place of the printer of the run for one Print command, until its job ends.
void UseForThisJob(std::unique_ptr<PrinterPort> port);
// Tells the printer where the job's files go.
void NamePrintJob(const PrintoutFiles& files);

bool PrinterTest();
bool PrintText(const std::string& text);
// Ends the job of one Print command; watch shows a command that runs meanwhile and may end it.
// The message for the user, or an empty text.
PrinterMessage EndPrintJob(bool printed, JobWatch& watch);
PrinterMessage PrinterTestFailure();
bool PrinterTypesets();
void TypesetPrintout(const PageModel& model, Printout printout);

}  // namespace gw
