/*
 * Runs poppler's tools through the shell and turns what they print or write into values a test can
 * compare. The info and word readers parse captured output, while the renderer has the tool write
 * a grey image beside the PDF, loads it and deletes it. Positions are in points, 72 to the inch,
 * and become pixels through the image's own dpi. No exit status is looked at, so a tool that
 * yields nothing shows up as default values, no words or an empty image.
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

std::string Unescaped(std::string text) {
  // The ampersand entity comes last so that its result is not decoded again: "&amp;lt;" ends as
  // "&lt;", not "<". Searching on from at + 1 likewise leaves "&amp;amp;" as "&amp;".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, ch] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), ch);
  return text;
}

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string out;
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
    // Splits at the first colon, so a title that holds colons itself stays whole.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    std::string value = line.substr(line.find_first_not_of(' ', colon + 1) == std::string::npos
                                        ? line.size()
                                        : line.find_first_not_of(' ', colon + 1));
    if (key == "Pages") info.pages = std::stoi(value);
    if (key == "Title") info.title = value;
    if (key == "Creator") info.creator = value;
    if (key == "Page size") std::sscanf(value.c_str(), "%lf x %lf", &info.width, &info.height);
  }
  return info;
}

std::vector<PdfWord> ReadPdfWords(const std::filesystem::path& pdf) {
  const std::string html = CommandOutput("pdftotext -enc UTF-8 -bbox " + Quoted(pdf) + " - 2>/dev/null");
  static const std::regex tag(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // An opening page tag matches the pattern's first branch and leaves the groups unset, so it
    // only moves the count on; the words that follow belong to that page.
    if (!m[1].matched) {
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
    if (word.page == page) text += (text.empty() ? "" : " ") + word.text;
  return text;
}

int PdfImage::AtPoint(double x, double y) const {
  const int px = std::clamp(static_cast<int>(x * dpi / 72), 0, width - 1);
  const int py = std::clamp(static_cast<int>(y * dpi / 72), 0, height - 1);
  return At(px, py);
}

// Pixels off the page are skipped rather than clamped, so a box wholly outside gives 255.
int PdfImage::DarkestIn(double x0, double y0, double x1, double y1) const {
  int darkest = 255;
  for (int y = static_cast<int>(y0 * dpi / 72); y <= static_cast<int>(y1 * dpi / 72); ++y)
    for (int x = static_cast<int>(x0 * dpi / 72); x <= static_cast<int>(x1 * dpi / 72); ++x)
      if (x >= 0 && y >= 0 && x < width && y < height) darkest = std::min(darkest, At(x, y));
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
  image.dpi = dpi;
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.width >> image.height >> maxValue;
  // Eats the single whitespace byte after the header; left in, it would make the data one byte too
  // long for the size check below.
  in.get();
  image.grey.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (magic != "P5" || image.grey.size() != static_cast<std::size_t>(image.width) * image.height) image = PdfImage{};
  std::error_code ignored;
  std::filesystem::remove(pgm, ignored);
  return image;
}

FoundBox ShadedFrame(const PdfImage& image) {
  constexpr int shade = 184;  // the grid's shading, 0.72 of white
  const int longRun = image.width / 8;
  FoundBox box{1e9, 1e9, -1, -1, false};
  for (int y = 0; y < image.height; ++y) {
    int run = 0;
    for (int x = 0; x < image.width; ++x) {
      // Counts neighbouring pixels from 178 to 190; any other restarts at 0. In an image 800 wide
      // a run counts from its 100th pixel: one starting at x = 50 gets there at x = 149, and x -
      // run + 1 gives back 50.
      run = std::abs(image.At(x, y) - shade) <= 6 ? run + 1 : 0;
      if (run < longRun) continue;
      const double scale = 72 / image.dpi;
      box.left = std::min(box.left, (x - run + 1) * scale);
      box.right = std::max(box.right, (x + 1) * scale);
      box.top = std::min(box.top, y * scale);
      box.bottom = std::max(box.bottom, (y + 1) * scale);
      box.found = true;
    }
  }
  return box;
}

}  // namespace gw::test
