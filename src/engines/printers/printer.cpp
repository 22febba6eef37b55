#include "engines/printers/printer.h"

#include <cstdlib>

#include "base/toolkit/utilities.h"

namespace gw {
namespace {

// The printer device, opened once for the run as the start-up opens it.
std::unique_ptr<PrinterPort>& Port() {
  static std::unique_ptr<PrinterPort> port;
  return port;
}

// The printer chosen for one Print command in place of the run's.
std::unique_ptr<PrinterPort>& JobPort() {
  static std::unique_ptr<PrinterPort> port;
  return port;
}

bool& StandsIn() {
  static bool standsIn = false;
  return standsIn;
}

PrinterPort& CurrentPort() {
  if (JobPort()) return *JobPort();
  if (!Port()) OpenPrinter();
  return *Port();
}

}  // namespace

PrinterMessage PrinterPort::TestFailure() const { return {NoPrinterMessage}; }

std::unique_ptr<PrinterPort> MakePrinter(const std::string& setting) {
  if (setting.empty()) return MakePathPrinter("/dev/lp0", false);
  if (setting.front() == '|') return MakeCommandPrinter(setting.substr(1));
  // The PDF settings are told apart in any case.
  const std::string upper = UpperCase(setting);
  if (upper.starts_with("PDF|")) return MakePdfCommandPrinter(setting.substr(4));
  if (upper.ends_with(".PDF")) return MakePdfFilePrinter(setting);
  // A device that is missing (a USB printer unplugged) is no printer, never a new file in /dev.
  return MakePathPrinter(setting, !setting.starts_with("/dev/"));
}

void OpenPrinter() {
  const char* setting = std::getenv("GRIDWISE_PRINTER");
  Port() = MakePrinter(setting != nullptr ? setting : "");
  StandsIn() = setting == nullptr || *setting == '\0';
}

void UsePrinter(std::unique_ptr<PrinterPort> port, bool standsIn) {
  JobPort().reset();
  Port() = std::move(port);
  StandsIn() = standsIn;
}

bool PrinterMayBeReplaced() {
  if (!Port()) OpenPrinter();
  return StandsIn();
}

void UseForThisJob(std::unique_ptr<PrinterPort> port) { JobPort() = std::move(port); }

void NamePrintJob(const PrintoutFiles& files) { CurrentPort().NameJob(files); }

bool PrinterTest() { return CurrentPort().Test(); }

bool PrintText(const std::string& text) { return CurrentPort().Write(text); }

PrinterMessage EndPrintJob(bool printed, JobWatch& watch) {
  const PrinterMessage message = CurrentPort().EndJob(printed, watch);
  JobPort().reset();
  return message;
}

PrinterMessage PrinterTestFailure() { return CurrentPort().TestFailure(); }

bool PrinterTypesets() { return CurrentPort().Typesets(); }

void TypesetPrintout(const PageModel& model, Printout printout) { CurrentPort().TakePrintout(model, printout); }

}  // namespace gw
