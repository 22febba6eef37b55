// The typeset printers: each Print command's printouts are kept as their page model and, when
// it printed a page, drawn as one PDF that goes to a file or to a command.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "base/toolkit/system_error.h"
#include "engines/files/file_host.h"
#include "engines/printing/pdf_pages.h"
#include "engines/printing/printer.h"

namespace gw {
namespace {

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

  PrinterMessage EndJob(bool printed, JobWatch& watch) override {
    const std::optional<PageModel> job = std::move(job_);
    job_.reset();
    if (!printed || !job) return {};
    const PdfResult pdf = RenderPdf(*job, {SystemPaper(), blank_, solution_});
    return pdf.Ok ? Deliver(pdf.Bytes, watch) : PrinterMessage(pdf.Error, true);
  }

 protected:
  virtual bool Ready() const = 0;
  // Hands the PDF on; the message for the user when that failed, or an empty text.
  virtual PrinterMessage Deliver(const std::string& pdf, JobWatch& watch) = 0;

 private:
  std::optional<PageModel> job_;
  bool blank_ = false;
  bool solution_ = false;
};

// The file written anew by each Print command, as Save writes a puzzle.
class PdfFilePrinter : public PdfPrinter {
 public:
  explicit PdfFilePrinter(std::string path) : path_(std::move(path)) {}

  PrinterMessage TestFailure() const override { return {"The folder of the PDF file is missing or may not be written!", true}; }

 protected:
  bool Ready() const override {
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
  }

  PrinterMessage Deliver(const std::string& pdf, JobWatch&) override {
    if (ReplaceFile(path_, pdf)) return {};
    return {WriteFailure(FaultOf(errno)), true};
  }

  static const char* WriteFailure(SystemFault fault) {
    switch (fault) {
      case SystemFault::Denied:
        return "The PDF file may not be written!";
      case SystemFault::IsFolder:
        return "A folder has the name of the PDF file: it could not be written!";
      case SystemFault::NoSpace:
        return "The disk is full: the PDF file could not be written!";
      default:
        return "The PDF file could not be written!";
    }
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

  PrinterMessage Deliver(const std::string& pdf, JobWatch& watch) override {
    return RunPrintCommand(command_, pdf, watch, true);
  }

 private:
  std::string command_;
};

}  // namespace

std::unique_ptr<PrinterPort> MakePdfFilePrinter(const std::string& path) {
  return std::make_unique<PdfFilePrinter>(path);
}

std::unique_ptr<PrinterPort> MakePdfCommandPrinter(const std::string& command) {
  return std::make_unique<PdfCommandPrinter>(command);
}

}  // namespace gw
