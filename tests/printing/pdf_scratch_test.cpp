#include <gtest/gtest.h>
#include "printing/pdf_pages.h"
#include "printing/print_test_support.h"
#include "support/temp_directory.h"
namespace gw::test {
TEST(Scratch, Render) {
  StartState();
  SumsPuzzle();
  Puzzle.Title = Cp437("Café ½ π");
  PreparePrintOrder(Puzzle);
  PdfResult r = RenderPdf(BuildPageModel(Puzzle), {});
  ASSERT_TRUE(r.Ok) << r.Error;
  WriteBytes("/tmp/pdfscratch/sums.pdf", r.Bytes);
}
}
