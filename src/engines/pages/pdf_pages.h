// The typeset printouts: the page model drawn as PDF pages through cairo.
#pragma once

#include <string>

#include "base/puzzle/printed_square.h"
#include "base/toolkit/outcome.h"
#include "engines/pages/page_model.h"

namespace gw {

// The system's paper: PAPERSIZE, then /etc/papersize (through libpaper), A4 when neither says.
PaperSize SystemPaper();

struct PdfOptions {
  PaperSize paper;       // a width or height of 0: the system's paper
  bool blank = true;     // the blank puzzle page(s)
  bool solution = true;  // the solution page
};

struct PdfResult {
  std::string bytes;  // the whole PDF file
  int pages = 0;
};

// The PDF, or why it could not be made for the user (the font missing, ...).
Outcome<PdfResult> RenderPdf(const PageModel& model, const PdfOptions& options);

}  // namespace gw
