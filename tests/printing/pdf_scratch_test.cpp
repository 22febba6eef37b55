/*
 * Renders the forty-entry puzzle under an accented title, blank pages and solution together, and
 * writes the PDF to a fixed path under /tmp.
 */
#include <gtest/gtest.h>
#include "printing/pdf_pages.h"
#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "support/temp_directory.h"
namespace gw::test {
TEST(Scratch, Render) {
  FortyEntryPuzzle();
  Puzzle.Title = Cp437("Année 5: Nombres à deviner ½ π");
  PdfResult r = RenderPdf(PrintedModel(), {{"a4", 595.276, 841.89}, true, true});
  ASSERT_TRUE(r.Ok) << r.Error;
  WriteBytes("/tmp/pdfscratch/forty.pdf", r.Bytes);
}
}
