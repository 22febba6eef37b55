#include "screens/printing/printer_messages.h"

#include "screens/console/boxes.h"

namespace gw {

void ShowPrinterMessage(const PrinterMessage& message) {
  MessageBox(message.Text, message.Bare ? BoxPadding::OneBlank : BoxPadding::AsGiven);
}

// The word too long has always been shown as it stands; the full list has its box's blanks.
void ShowLayoutProblem(LayoutProblem problem) {
  MessageBox(LayoutProblemMessage(problem),
             problem == LayoutProblem::ColumnFull ? BoxPadding::OneBlank : BoxPadding::AsGiven);
}

}  // namespace gw
