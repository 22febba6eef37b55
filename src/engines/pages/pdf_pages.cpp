// The page model drawn through cairo's PDF surface into memory.
#include "engines/pages/pdf_pages.h"

#include <cairo-pdf.h>

#include "base/toolkit/cp437.h"
#include "base/toolkit/version.h"
#include "engines/pages/pdf_fonts.h"
#include "engines/pages/pdf_layout.h"

namespace gw {
namespace {

// Stroke widths in points: GridLine for a page's outlines, WritingLine for its rules.
constexpr double GridLine = 0.6;
constexpr double WritingLine = 0.5;

// Cairo calls this with each piece of the PDF as it produces it. The closure is the string whose
// address Draw handed over, so that string must outlive the surface.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void DrawPage(cairo_t* cr, const PdfPage& page, const LoadedFonts& fonts) {
  for (const PdfFill& fill : page.fills) {
    cairo_set_source_rgb(cr, fill.grey, fill.grey, fill.grey);
    cairo_rectangle(cr, fill.rect.x, fill.rect.y, fill.rect.w, fill.rect.h);
    cairo_fill(cr);
  }
  // The fills leave their last grey as the source colour; outlines, rules and texts all need black
  // again.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, GridLine);
  for (const PdfRect& rect : page.outlines) cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
  // The rectangles gathered into one path are stroked together, and the stroke empties the path.
  // The width in force at the stroke counts, so the rules need a path and a stroke of their own to
  // come out thinner.
  cairo_stroke(cr);
  cairo_set_line_width(cr, WritingLine);
  for (const PdfRule& rule : page.rules) {
    cairo_move_to(cr, rule.x1, rule.y1);
    cairo_line_to(cr, rule.x2, rule.y2);
  }
  cairo_stroke(cr);
  for (const PdfText& text : page.texts) {
    cairo_set_font_face(cr, text.bold ? fonts.bold : fonts.regular);
    cairo_set_font_size(cr, text.size);
    cairo_move_to(cr, text.x, text.y);
    // Cairo takes UTF-8, so the code page 437 text is converted only here, after the layout.
    cairo_show_text(cr, Cp437ToUtf8(text.text).c_str());
  }
}

Outcome<std::string> Draw(const std::vector<PdfPage>& pages, const PageModel& model, const PaperSize& paper,
                          const LoadedFonts& fonts) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &bytes, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, Cp437ToUtf8(model.title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Gridwise " GRIDWISE_VERSION);
  cairo_t* cr = cairo_create(surface);
  for (const PdfPage& page : pages) {
    DrawPage(cr, page, fonts);
    cairo_show_page(cr);
  }
  // A text that could not be drawn (a font that failed) shows in the context, not the surface.
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF through Append, so it must come before the surface's
  // status is read and before bytes is returned.
  cairo_surface_finish(surface);
  // An error met while drawing takes precedence; otherwise the surface tells whether producing the
  // file failed.
  const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return bytes;
  return Failure{std::string("The PDF could not be made: ") + cairo_status_to_string(status)};
}

}  // namespace

Outcome<PdfResult> RenderPdf(const PageModel& model, const PdfOptions& options) {
  if (!options.blank && !options.solution) return Failure{"There are no pages to print!"};
  const LoadedFonts* fonts = DejaVuFonts();
  if (fonts == nullptr) return Failure{FontMissingMessage};
  // One missing dimension discards the other too: a width of 595 with a height of 0 gives the
  // system's paper, not a mixture.
  const PaperSize paper = options.paper.width > 0 && options.paper.height > 0 ? options.paper : SystemPaper();
  const std::vector<PdfPage> pages =
      LayOutPages(model, paper.width, paper.height, fonts->metrics, options.blank, options.solution);
  Outcome<std::string> bytes = Draw(pages, model, paper, *fonts);
  if (!bytes.ok()) return Failure{bytes.message()};
  // The count is that of the pages laid out, so it includes continued clue lists and the solution
  // page.
  return PdfResult{std::move(bytes.value()), static_cast<int>(pages.size())};
}

}  // namespace gw
