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
  PaperSize Paper;       // a width or height of 0: the system's paper
  bool Blank = true;     // the blank puzzle page(s)
  bool Solution = true;  // the solution page
};

struct PdfResult {
  std::string Bytes;  // the whole PDF file
  int Pages = 0;
};

// The PDF, or why it could not be made for the user (the font missing, ...).
Outcome<PdfResult> RenderPdf(const PageModel& model, const PdfOptions& options);

}  // namespace gw
