// The typeset Across and Down lists: each clue wrapped by the font's widths within its column,
// the two columns side by side, running on over as many pages as they need.
#pragma once

#include <functional>
#include <vector>

#include "engines/pages/pdf_layout.h"

namespace gw {

struct ListArea {
  double pageWidth = 0;
  double pageHeight = 0;
  double top = 0;        // where the lists start on the first page
  double clueSize = 10;  // the type size of the clues, in points
  // Starts a further page: writes its header and returns where the lists go on below it.
  std::function<double(PdfPage&)> nextPage;
};

// The height of the taller list, heading included, when both are set whole at clueSize.
double ClueListsHeight(const PageModel& model, double pageWidth, const PdfFonts& fonts, double clueSize);

// Puts the lists on first below area.Top and on further pages as needed, appending each page.
void LayOutClueLists(std::vector<PdfPage>& pages, PdfPage first, const PageModel& model, const ListArea& area,
                     const PdfFonts& fonts);

}  // namespace gw
