// The typeset printouts: the page model drawn as PDF pages through cairo.
#pragma once

#include <string>

#include "base/puzzle/printed_square.h"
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
  bool Ok = false;
  std::string Bytes;  // the whole PDF file
  std::string Error;  // for the user, when not Ok (the font missing, ...)
  int Pages = 0;
};

PdfResult RenderPdf(const PageModel& model, const PdfOptions& options);

}  // namespace gw
