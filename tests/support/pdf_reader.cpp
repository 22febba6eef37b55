/*
 * Reads a PDF for the tests by running the Poppler command-line tools and parsing what they print.
 * CommandOutput runs pdfinfo and pdftotext for document data and words, and pdftoppm to render a
 * page into a temporary grey image that is loaded and then deleted. Errors of the tools are not
 * raised: they show as default info, no words or an empty image. Positions are in points, 72 to
 * the inch, and the image functions convert them to and from pixels by the image's Dpi.
 */
#include "support/pdf_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "support/temp_directory.h"

namespace gw::test {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The ampersand entity comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not
// "<". Searching on from at + 1 also steps past the character just put in.
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                                          {"&amp;", "&"}};
  for (const auto& [entity, ch] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), ch);
  return text;
}

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string out;
  // A pipe that cannot be opened gives an empty string, and the exit status is dropped, so callers
  // can judge only by the output.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

PdfInfo ReadPdfInfo(const std::filesystem::path& pdf) {
  PdfInfo info;
  std::istringstream in(CommandOutput("pdfinfo -enc UTF-8 " + Quoted(pdf) + " 2>/dev/null"));
  for (std::string line; std::getline(in, line);) {
    // Only the first colon splits the line, so a title "A: B" stays whole. The padding after the
    // colon is skipped, and a value of blanks alone becomes empty.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    std::string value = line.substr(line.find_first_not_of(' ', colon + 1) == std::string::npos
                                        ? line.size()
                                        : line.find_first_not_of(' ', colon + 1));
    if (key == "Pages") info.Pages = std::stoi(value);
    if (key == "Title") info.Title = value;
    if (key == "Creator") info.Creator = value;
    // Takes the two leading numbers and ignores the rest: "612 x 792 pts (letter)" gives 612 and
    // 792.
    if (key == "Page size") std::sscanf(value.c_str(), "%lf x %lf", &info.Width, &info.Height);
  }
  return info;
}

std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& pdf) {
  const std::string html = CommandOutput("pdftotext -enc UTF-8 -bbox " + Quoted(pdf) + " - 2>/dev/null");
  // Matches either the start of a page or a whole word. For a page none of the groups take part,
  // which is how the loop tells them apart.
  static const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      // Words follow their page's tag in the output, so counting the tags numbers the pages from
      // 1.
      ++page;
      continue;
    }
    words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), Unescaped(m[5])});
  }
  return words;
}

std::string PageText(const std::vector<PdfWord>& words, int page) {
  std::string text;
  for (const PdfWord& word : words)
    if (word.Page == page) text += (text.empty() ? "" : " ") + word.Text;
  return text;
}

int PdfImage::AtPoint(double x, double y) const {
  // At 144 dpi the point 36 is pixel 72. Points beyond the page take the nearest edge pixel; the
  // image needs at least one pixel, or the clamp range would be reversed.
  const int px = std::clamp(static_cast<int>(x * Dpi / 72), 0, Width - 1);
  const int py = std::clamp(static_cast<int>(y * Dpi / 72), 0, Height - 1);
  return At(px, py);
}

int PdfImage::DarkestIn(double x0, double y0, double x1, double y1) const {
  // White is the answer when no pixel of the box lies in the image. Both edges of the box are
  // included.
  int darkest = 255;
  for (int y = static_cast<int>(y0 * Dpi / 72); y <= static_cast<int>(y1 * Dpi / 72); ++y)
    for (int x = static_cast<int>(x0 * Dpi / 72); x <= static_cast<int>(x1 * Dpi / 72); ++x)
      if (x >= 0 && y >= 0 && x < Width && y < Height) darkest = std::min(darkest, At(x, y));
  return darkest;
}

PdfImage RenderPdfPage(const std::filesystem::path& pdf, int page, double dpi) {
  const std::filesystem::path out = pdf.parent_path() / ("page-" + std::to_string(page));
  const std::string p = std::to_string(page);
  CommandOutput("pdftoppm -gray -singlefile -r " + std::to_string(static_cast<int>(dpi)) + " -f " + p + " -l " + p +
                " " + Quoted(pdf) + " " + Quoted(out) + " 2>/dev/null");
  const std::filesystem::path pgm = out.string() + ".pgm";
  std::ifstream in(pgm, std::ios::binary);
  PdfImage image;
  image.Dpi = dpi;
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.Width >> image.Height >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels. Left in, it would make the
  // data one byte too long for the size check below.
  in.get();
  image.Grey.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (magic != "P5" || image.Grey.size() != static_cast<std::size_t>(image.Width) * image.Height) image = PdfImage{};
  std::error_code ignored;
  std::filesystem::remove(pgm, ignored);
  return image;
}

FoundBox ShadedFrame(const PdfImage& image) {
  constexpr int Shade = 184;  // the grid's shading, 0.72 of white
  // A run must span an eighth of the page width to count, 100 pixels of 800, so short patches of
  // similar grey are passed over.
  const int longRun = image.Width / 8;
  FoundBox box{1e9, 1e9, -1, -1, false};
  for (int y = 0; y < image.Height; ++y) {
    int run = 0;
    for (int x = 0; x < image.Width; ++x) {
      run = std::abs(image.At(x, y) - Shade) <= 6 ? run + 1 : 0;
      if (run < longRun) continue;
      const double scale = 72 / image.Dpi;
      // The run ends at x, so it began at x - run + 1. With 100 pixels ending at x = 149 and 144
      // dpi, the left edge is 50 * 0.5 = 25 points and the right 75.
      box.Left = std::min(box.Left, (x - run + 1) * scale);
      box.Right = std::max(box.Right, (x + 1) * scale);
      box.Top = std::min(box.Top, y * scale);
      box.Bottom = std::max(box.Bottom, (y + 1) * scale);
      box.Found = true;
    }
  }
  return box;
}

}  // namespace gw::test
