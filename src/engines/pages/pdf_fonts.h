// DejaVu Sans for the typeset printouts, found through fontconfig and handed to cairo, with the
// widths of the code page 437 characters that the layout needs.
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "engines/pages/pdf_layout.h"

namespace gw {

struct LoadedFonts {
  LoadedFonts(cairo_font_face_t* regular, cairo_font_face_t* bold);
  ~LoadedFonts();
  LoadedFonts(const LoadedFonts&) = delete;
  LoadedFonts& operator=(const LoadedFonts&) = delete;

  cairo_font_face_t* regular;
  cairo_font_face_t* bold;
  PdfFonts metrics;
};

inline const char* const FontMissingMessage = "The font DejaVu Sans is missing- install the package fonts-dejavu-core!";

// The fonts of config (nullptr: the system's), loaded once and kept for the run; nullptr
// when DejaVu Sans is not there.
const LoadedFonts* DejaVuFonts(FcConfig* config = nullptr);

}  // namespace gw
