// PDF printouts read back as a user's tools see them: poppler's pdfinfo, pdftotext and pdftoppm.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gw::test {

// The standard output of a shell command line.
std::string CommandOutput(const std::string& command);

struct PdfInfo {
  int Pages = 0;
  double Width = 0, Height = 0;  // of the first page, in points
  std::string Title, Creator;
};
PdfInfo ReadPdfInfo(const std::filesystem::path& pdf);

// A word of the text layer with its box, in points from the page's top-left corner.
struct PdfWord {
  int Page = 0;  // from 1
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::string Text;  // UTF-8
};
std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& pdf);
// The words of one page joined by blanks, in the order of the text layer.
std::string PageText(const std::vector<PdfWord>& words, int page);

// One page rendered in grey levels.
struct PdfImage {
  int Width = 0, Height = 0;
  double Dpi = 0;
  std::vector<unsigned char> Grey;  // row by row, 0 black to 255 white
  int At(int x, int y) const { return Grey[static_cast<std::size_t>(y) * Width + x]; }
  // The pixel of a point given in points.
  int AtPoint(double x, double y) const;
  // The darkest pixel of a box given in points.
  int DarkestIn(double x0, double y0, double x1, double y1) const;
};
PdfImage RenderPdfPage(const std::filesystem::path& pdf, int page, double dpi);

// The box of the shaded frame around the grid, in points: found as the longest runs of the
// shading grey, so that it does not depend on the layout code.
struct FoundBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Found = false;
};
FoundBox ShadedFrame(const PdfImage& image);

}  // namespace gw::test
