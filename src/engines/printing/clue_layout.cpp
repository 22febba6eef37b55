/*
 * Typesets the two clue lists of a puzzle onto PDF pages. Every clue is first wrapped into a block
 * of lines, then both columns are filled page by page, each resuming at the block where it
 * stopped. A page is appended once both columns have had their turn, and the work ends when
 * neither has blocks left. Vertical positions grow downward from the top of the page.
 */
#include "engines/printing/clue_layout.h"

#include <algorithm>
#include <array>

#include "engines/printing/text_wrap.h"

namespace gw {
namespace {

constexpr double HeadingSize = 12;
constexpr double GapBelowHeading = 6;
constexpr double ClueSize = 10;
constexpr double LineHeight = 12.5;
constexpr double GapBetweenClues = 3.5;
constexpr double Gutter = 24;
constexpr double NumberGap = 4;

struct ClueBlock {
  std::string Number;
  std::vector<std::string> Lines;
  // Includes the gap below the clue: two lines take 2 * 12.5 + 3.5 = 28.5.
  double Height() const { return static_cast<double>(Lines.size()) * LineHeight + GapBetweenClues; }
};

// One list and how far it has been placed.
struct Column {
  const char* Heading;
  std::vector<ClueBlock> Blocks;
  // Index of the first block not yet placed; it carries over from page to page.
  std::size_t Next = 0;
  double Left = 0;
  bool Done() const { return Next == Blocks.size(); }
};

// The room of the clue numbers: the widest of them, right-aligned.
double NumberRoom(const PdfFonts& fonts) { return fonts.Bold.Width("40.", ClueSize); }

double ColumnWidth(double pageWidth) { return (pageWidth - 2 * PageMargin - Gutter) / 2; }

std::vector<ClueBlock> Blocks(const std::vector<PageClue>& clues, double textWidth, const PdfFonts& fonts) {
  const auto measure = [&](const std::string& s) { return fonts.Regular.Width(s, ClueSize); };
  std::vector<ClueBlock> blocks;
  for (const PageClue& clue : clues)
    blocks.push_back({std::to_string(clue.Number) + ".", WrapText(clue.Text, textWidth, measure)});
  return blocks;
}

void PlaceBlock(PdfPage& page, const ClueBlock& block, double left, double top, const PdfFonts& fonts) {
  const double textLeft = left + NumberRoom(fonts) + NumberGap;
  // Texts are placed by their baseline, so the ascent is added to the top; the number shares the
  // first line's baseline.
  double baseline = top + fonts.Regular.Ascent * ClueSize;
  const double numberLeft = textLeft - NumberGap - fonts.Bold.Width(block.Number, ClueSize);
  page.Texts.push_back({numberLeft, baseline, ClueSize, true, block.Number});
  for (const std::string& line : block.Lines) {
    page.Texts.push_back({textLeft, baseline, ClueSize, false, line});
    baseline += LineHeight;
  }
}

// The heading and as many whole clues as fit above bottom; on a page of its own (force) at least
// one clue goes, so that the lists always come to an end.
void PlaceColumn(PdfPage& page, Column& column, double top, double bottom, bool force, const PdfFonts& fonts) {
  page.Texts.push_back({column.Left, top + fonts.Bold.Ascent * HeadingSize, HeadingSize, true, column.Heading});
  double y = top + fonts.Bold.Ascent * HeadingSize + GapBelowHeading;
  while (!column.Done()) {
    const ClueBlock& block = column.Blocks[column.Next];
    // The gap below the last clue need not fit: a two-line clue needs 25, not 28.5. A forced clue
    // taller than the page runs past bottom.
    if (y + block.Height() - GapBetweenClues > bottom && !force) break;
    PlaceBlock(page, block, column.Left, y, fonts);
    y += block.Height();
    ++column.Next;
    force = false;
  }
}

}  // namespace

void LayOutClueLists(std::vector<PdfPage>& pages, PdfPage first, const PageModel& model, const ListArea& area,
                     const PdfFonts& fonts) {
  const double width = ColumnWidth(area.PageWidth);
  // Must match the room PlaceBlock leaves beside the number, or wrapped lines would run past the
  // column.
  const double textWidth = width - NumberRoom(fonts) - NumberGap;
  std::array<Column, 2> columns{Column{"Across", Blocks(model.Across, textWidth, fonts)},
                                Column{"Down", Blocks(model.Down, textWidth, fonts)}};
  columns[0].Left = PageMargin;
  columns[1].Left = PageMargin + width + Gutter;
  const double bottom = area.PageHeight - PageMargin;
  PdfPage page = std::move(first);
  double top = area.Top;
  bool firstPage = true;
  for (;;) {
    // The first page shows both headings even over an empty list; later a finished column gets
    // none. Nothing is forced on the first page, as a clue without room below area.Top can move to
    // the next.
    for (Column& column : columns)
      if (firstPage || !column.Done()) PlaceColumn(page, column, top, bottom, !firstPage, fonts);
    pages.push_back(std::move(page));
    if (std::all_of(columns.begin(), columns.end(), [](const Column& c) { return c.Done(); })) return;
    page = PdfPage{};
    top = PageMargin;
    firstPage = false;
  }
}

}  // namespace gw
