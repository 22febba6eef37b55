// The system's paper through libpaper.
#include <paper.h>

#include <cctype>
#include <cstdlib>

#include "engines/pages/pdf_pages.h"

namespace gw {

PaperSize SystemPaper() {
  PaperSize size = A4Paper;
  paperinit();
  // PAPERSIZE, then the paper file (PAPERCONF or /etc/papersize); libpaper's own default of
  // Letter is not taken: without either, the paper is A4. A name libpaper does not know is too.
  if (char* name = systempapername()) {
    if (const struct paper* info = paperinfo(name)) {
      size.name = papername(info);
      for (char& ch : size.name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      size.width = paperpswidth(info);
      size.height = paperpsheight(info);
    }
    std::free(name);
  }
  paperdone();
  return size;
}

}  // namespace gw
