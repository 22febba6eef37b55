// PDF printouts read back as a user's tools see them: poppler's pdfinfo, pdftotext and pdftoppm.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gw::test {

// The standard output of a shell command line.
std::string CommandOutput(const std::string& command);

struct PdfInfo {
  int pages = 0;
  double width = 0, height = 0;  // of the first page, in points
  std::string title, creator;
};
PdfInfo ReadPdfInfo(const std::filesystem::path& pdf);

// A word of the text layer with its box, in points from the page's top-left corner.
struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;  // UTF-8
};
std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& pdf);
// The words of one page joined by blanks, in the order of the text layer.
std::string PageText(const std::vector<PdfWord>& words, int page);

// One page rendered in grey levels.
struct PdfImage {
  int width = 0, height = 0;
  double dpi = 0;
  std::vector<unsigned char> grey;  // row by row, 0 black to 255 white
  int At(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
  // The pixel of a point given in points.
  int AtPoint(double x, double y) const;
  // The darkest pixel of a box given in points.
  int DarkestIn(double x0, double y0, double x1, double y1) const;
};
PdfImage RenderPdfPage(const std::filesystem::path& pdf, int page, double dpi);

// The box of the shaded frame around the grid, in points: found as the longest runs of the
// shading grey, so that it does not depend on the layout code.
struct FoundBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool found = false;
};
FoundBox ShadedFrame(const PdfImage& image);

}  // namespace gw::test
