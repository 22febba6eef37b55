// The typeset printers: each Print command's printouts are kept as their page model and, when
// it printed a page, drawn as one PDF that goes to a file or to a command.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "base/toolkit/cp437.h"
#include "base/toolkit/system_error.h"
#include "engines/files/file_host.h"
#include "engines/pages/pdf_pages.h"
#include "engines/printers/printer.h"
#include "engines/printers/printout_files.h"

namespace gw {
namespace {

// The report's line for a kept PDF: where it went, or why it could not be written.
std::string KeptLine(const Outcome<std::string>& kept) { return kept.ok() ? kept.value() : kept.message(); }

class PdfPrinter : public PrinterPort {
 public:
  bool Test() override {
    job_.reset();
    blank_ = solution_ = false;
    return Ready();
  }

  // The text printouts never come here; a typeset printer has nothing to do with them.
  bool Write(const std::string&) override { return true; }

  bool Typesets() const override { return true; }

  // Both printouts of one Print command have the same model: the first one is kept.
  void TakePrintout(const PageModel& model, Printout printout) override {
    if (!job_) job_ = model;
    (printout == Printout::Blank ? blank_ : solution_) = true;
  }

  void NameJob(const PrintoutFiles& files) override { files_ = files; }

  PrinterMessage EndJob(bool printed, JobWatch& watch) override {
    const std::optional<PageModel> job = std::move(job_);
    job_.reset();
    if (!printed || !job) return {};
    return DeliverJob(*job, blank_, solution_, watch);
  }

 protected:
  virtual bool Ready() const = 0;
  // The job's printouts as one PDF, handed on by Deliver.
  virtual PrinterMessage DeliverJob(const PageModel& job, bool blank, bool solution, JobWatch& watch) {
    const Outcome<PdfResult> pdf = RenderPdf(job, {SystemPaper(), blank, solution});
    return pdf.ok() ? Deliver(*pdf, watch) : PrinterMessage(pdf.message(), true);
  }
  // Hands the PDF on; the message for the user when that failed, or an empty text.
  virtual PrinterMessage Deliver(const PdfResult&, JobWatch&) { return {}; }
  const PrintoutFiles& Files() const { return files_; }

 private:
  std::optional<PageModel> job_;
  bool blank_ = false;
  bool solution_ = false;
  PrintoutFiles files_{".", "puzzle"};
};

// The file written anew by each Print command, as Save writes a puzzle.
class PdfFilePrinter : public PdfPrinter {
 public:
  explicit PdfFilePrinter(std::string path) : path_(std::move(path)) {}

  PrinterMessage TestFailure() const override {
    return {"The folder of the PDF file is missing or may not be written!", true};
  }

 protected:
  bool Ready() const override {
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
  }

  PrinterMessage Deliver(const PdfResult& pdf, JobWatch&) override {
    if (ReplaceFile(path_, pdf.bytes)) return {};
    return {PdfWriteFailure(FaultOf(errno)), true};
  }

 private:
  std::string path_;
};

class PdfCommandPrinter : public PdfPrinter {
 public:
  explicit PdfCommandPrinter(std::string command) : command_(std::move(command)) {}

 protected:
  // Nothing to ask of a command before it runs; only a setting without one has no printer.
  bool Ready() const override { return command_.find_first_not_of(" \t") != std::string::npos; }

  // A command that fails leaves the PDF in the puzzle's folder, so that nothing is lost.
  PrinterMessage Deliver(const PdfResult& pdf, JobWatch& watch) override {
    const Status run = RunPrintCommand(command_, pdf.bytes, watch, true);
    if (run.ok()) return {};
    return {run.message() + "\n" + KeptLine(KeepPdf(Files(), "", pdf, watch, "Kept: "))};
  }

 private:
  std::string command_;
};

// Each printout a PDF of its own, named for whom it is; sent to a CUPS destination, or only
// written where there is none or sending it failed.
class PrintoutPdfPrinter : public PdfPrinter {
 public:
  explicit PrintoutPdfPrinter(std::string destination) : destination_(std::move(destination)) {}

 protected:
  bool Ready() const override { return true; }

  PrinterMessage DeliverJob(const PageModel& job, bool blank, bool solution, JobWatch& watch) override {
    struct Part {
      bool wanted;
      Printout printout;
      const char* name;
    };
    std::string report;
    bool failed = false;
    for (const Part part :
         {Part{blank, Printout::Blank, PupilsPart}, Part{solution, Printout::Solution, AnswersPart}}) {
      if (!part.wanted) continue;
      const bool pupils = part.printout == Printout::Blank;
      const Outcome<PdfResult> pdf = RenderPdf(job, {SystemPaper(), pupils, !pupils});
      if (!pdf.ok()) return {pdf.message(), true};
      // Once sending failed, the rest is only kept.
      const std::string line =
          failed ? KeptLine(KeepPdf(Files(), part.name, *pdf, watch, Lead())) : Send(*pdf, part.name, watch, failed);
      report += (report.empty() ? "" : "\n") + line;
    }
    return {report, true, !failed};
  }

 private:
  // The printout sent, or written as a file; the line that says which, or what failed.
  std::string Send(const PdfResult& pdf, const char* part, JobWatch& watch, bool& failed) {
    if (destination_.empty()) {
      const Outcome<std::string> kept = KeepPdf(Files(), part, pdf, watch, Lead());
      failed = !kept.ok();
      return KeptLine(kept);
    }
    const std::string title = Files().base + part;
    const Status sent = RunPrintProgram({"lp", "-d", destination_, "-t", title}, pdf.bytes, watch, true);
    if (sent.ok()) return Utf8ToCp437("Sent to " + destination_ + ": " + title + ", ") + PagesText(pdf.pages);
    failed = true;
    return sent.message() + "\n" + KeptLine(KeepPdf(Files(), part, pdf, watch, Lead()));
  }

  // What a file is to the user: the printout itself, or kept for want of the printer.
  const char* Lead() const { return destination_.empty() ? "Written: " : "Kept: "; }

  std::string destination_;
};

}  // namespace

std::unique_ptr<PrinterPort> MakePdfFilesPrinter() { return std::make_unique<PrintoutPdfPrinter>(""); }

std::unique_ptr<PrinterPort> MakeCupsPrinter(const std::string& destination) {
  return std::make_unique<PrintoutPdfPrinter>(destination);
}

std::unique_ptr<PrinterPort> MakePdfFilePrinter(const std::string& path) {
  return std::make_unique<PdfFilePrinter>(path);
}

std::unique_ptr<PrinterPort> MakePdfCommandPrinter(const std::string& command) {
  return std::make_unique<PdfCommandPrinter>(command);
}

}  // namespace gw
