/*
 * Sets the across and down clues side by side in two columns of equal width, carried over as many
 * pages as they need. Each clue is first wrapped into a block of lines, and all heights are worked
 * out from such blocks, so measuring the lists and placing them agree. Placing goes page by page:
 * each column keeps its own position in its list, and a block is never split between pages. The
 * loop ends when both columns have run out.
 */
#include "engines/pages/clue_layout.h"

#include <algorithm>
#include <array>

#include "engines/pages/text_wrap.h"

namespace gw {
namespace {

constexpr double Gutter = 24;
constexpr double NumberGap = 4;

// The sizes of the lists, all in proportion to the clues' type size.
struct ClueStyle {
  explicit ClueStyle(double size) : size(size) {}
  double size;
  double Heading() const { return 1.2 * size; }
  double GapBelowHeading() const { return 0.6 * size; }
  double Line() const { return 1.25 * size; }
  double GapBetweenClues() const { return 0.35 * size; }
};

// A clue already wrapped to the column, so its height depends only on its line count. The height
// includes the gap after it: at size 10, two lines take 2 x 12.5 + 3.5 = 28.5.
struct ClueBlock {
  std::string number;
  std::vector<std::string> lines;
  double Height(const ClueStyle& style) const {
    return static_cast<double>(lines.size()) * style.Line() + style.GapBetweenClues();
  }
};

// One list and how far it has been placed.
struct Column {
  const char* heading;
  std::vector<ClueBlock> blocks;
  // Index of the first block not yet placed; it is kept from page to page, so a list resumes where
  // it stopped.
  std::size_t next = 0;
  double left = 0;
  bool Done() const { return next == blocks.size(); }
};

// The room of the clue numbers: the widest of them, right-aligned.
double NumberRoom(const PdfFonts& fonts, const ClueStyle& style) { return fonts.bold.Width("40.", style.size); }

// With a page 600 wide and margins of 40, each column gets (600 - 80 - 24) / 2 = 248.
double ColumnWidth(double pageWidth) { return (pageWidth - 2 * PageMargin - Gutter) / 2; }

std::vector<ClueBlock> Blocks(const std::vector<PageClue>& clues, double pageWidth, const PdfFonts& fonts,
                              const ClueStyle& style) {
  const double textWidth = ColumnWidth(pageWidth) - NumberRoom(fonts, style) - NumberGap;
  // Must be the font and size PlaceBlock sets the lines in, or wrapped lines could overrun the
  // column.
  const auto measure = [&](const std::string& s) { return fonts.regular.Width(s, style.size); };
  std::vector<ClueBlock> blocks;
  for (const PageClue& clue : clues)
    blocks.push_back({std::to_string(clue.number) + ".", WrapText(clue.text, textWidth, measure)});
  return blocks;
}

double HeadingHeight(const PdfFonts& fonts, const ClueStyle& style) {
  return fonts.bold.ascent * style.Heading() + style.GapBelowHeading();
}

void PlaceBlock(PdfPage& page, const ClueBlock& block, double left, double top, const PdfFonts& fonts,
                const ClueStyle& style) {
  const double textLeft = left + NumberRoom(fonts, style) + NumberGap;
  double baseline = top + fonts.regular.ascent * style.size;
  // Numbers end at the same x, NumberGap before the text, whatever their width.
  const double numberLeft = textLeft - NumberGap - fonts.bold.Width(block.number, style.size);
  page.texts.push_back({numberLeft, baseline, style.size, true, block.number});
  for (const std::string& line : block.lines) {
    page.texts.push_back({textLeft, baseline, style.size, false, line});
    baseline += style.Line();
  }
}

// The heading and as many whole clues as fit above bottom; on a page of its own (force) at least
// one clue goes, so that the lists always come to an end.
void PlaceColumn(PdfPage& page, Column& column, double top, double bottom, bool force, const PdfFonts& fonts,
                 const ClueStyle& style) {
  page.texts.push_back({column.left, top + fonts.bold.ascent * style.Heading(), style.Heading(), true, column.heading});
  double y = top + HeadingHeight(fonts, style);
  while (!column.Done()) {
    const ClueBlock& block = column.blocks[column.next];
    // The gap after a block may fall below bottom, since nothing follows it there: the 28.5 block
    // above needs only 25.
    if (y + block.Height(style) - style.GapBetweenClues() > bottom && !force) break;
    PlaceBlock(page, block, column.left, y, fonts, style);
    y += block.Height(style);
    ++column.next;
    // Only the first clue is forced; one taller than the page runs past bottom instead of being
    // put off forever.
    force = false;
  }
}

// The height of one list set whole below its heading.
double ColumnHeight(const std::vector<ClueBlock>& blocks, const PdfFonts& fonts, const ClueStyle& style) {
  double height = HeadingHeight(fonts, style);
  for (const ClueBlock& block : blocks) height += block.Height(style);
  // The last gap is dropped, as in PlaceColumn's fit test. An empty list still takes its heading's
  // height.
  return blocks.empty() ? height : height - style.GapBetweenClues();
}

}  // namespace

double ClueListsHeight(const PageModel& model, double pageWidth, const PdfFonts& fonts, double clueSize) {
  const ClueStyle style(clueSize);
  return std::max(ColumnHeight(Blocks(model.across, pageWidth, fonts, style), fonts, style),
                  ColumnHeight(Blocks(model.down, pageWidth, fonts, style), fonts, style));
}

void LayOutClueLists(std::vector<PdfPage>& pages, PdfPage first, const PageModel& model, const ListArea& area,
                     const PdfFonts& fonts) {
  const ClueStyle style(area.clueSize);
  const double width = ColumnWidth(area.pageWidth);
  std::array<Column, 2> columns{Column{"Across", Blocks(model.across, area.pageWidth, fonts, style)},
                                Column{"Down", Blocks(model.down, area.pageWidth, fonts, style)}};
  columns[0].left = PageMargin;
  columns[1].left = PageMargin + width + Gutter;
  const double bottom = area.pageHeight - PageMargin;
  PdfPage page = std::move(first);
  double top = area.top;
  bool firstPage = true;
  for (;;) {
    // The first page shows both headings, even over an empty list or where no clue fits; later
    // pages repeat a heading only while its list has clues left.
    for (Column& column : columns)
      if (firstPage || !column.Done()) PlaceColumn(page, column, top, bottom, !firstPage, fonts, style);
    pages.push_back(std::move(page));
    if (std::all_of(columns.begin(), columns.end(), [](const Column& c) { return c.Done(); })) return;
    // The old page was moved away, so a new one is made before nextPage receives it and gives the
    // top for the lists.
    page = PdfPage{};
    top = area.nextPage(page);
    firstPage = false;
  }
}

}  // namespace gw
