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
  explicit ClueStyle(double size) : Size(size) {}
  double Size;
  double Heading() const { return 1.2 * Size; }
  double GapBelowHeading() const { return 0.6 * Size; }
  double Line() const { return 1.25 * Size; }
  double GapBetweenClues() const { return 0.35 * Size; }
};

struct ClueBlock {
  std::string Number;
  std::vector<std::string> Lines;
  double Height(const ClueStyle& style) const {
    return static_cast<double>(Lines.size()) * style.Line() + style.GapBetweenClues();
  }
};

// One list and how far it has been placed.
struct Column {
  const char* Heading;
  std::vector<ClueBlock> Blocks;
  std::size_t Next = 0;
  double Left = 0;
  bool Done() const { return Next == Blocks.size(); }
};

// The room of the clue numbers: the widest of them, right-aligned.
double NumberRoom(const PdfFonts& fonts, const ClueStyle& style) { return fonts.Bold.Width("40.", style.Size); }

double ColumnWidth(double pageWidth) { return (pageWidth - 2 * PageMargin - Gutter) / 2; }

std::vector<ClueBlock> Blocks(const std::vector<PageClue>& clues, double pageWidth, const PdfFonts& fonts,
                              const ClueStyle& style) {
  const double textWidth = ColumnWidth(pageWidth) - NumberRoom(fonts, style) - NumberGap;
  const auto measure = [&](const std::string& s) { return fonts.Regular.Width(s, style.Size); };
  std::vector<ClueBlock> blocks;
  for (const PageClue& clue : clues)
    blocks.push_back({std::to_string(clue.Number) + ".", WrapText(clue.Text, textWidth, measure)});
  return blocks;
}

double HeadingHeight(const PdfFonts& fonts, const ClueStyle& style) {
  return fonts.Bold.Ascent * style.Heading() + style.GapBelowHeading();
}

void PlaceBlock(PdfPage& page, const ClueBlock& block, double left, double top, const PdfFonts& fonts,
                const ClueStyle& style) {
  const double textLeft = left + NumberRoom(fonts, style) + NumberGap;
  double baseline = top + fonts.Regular.Ascent * style.Size;
  const double numberLeft = textLeft - NumberGap - fonts.Bold.Width(block.Number, style.Size);
  page.Texts.push_back({numberLeft, baseline, style.Size, true, block.Number});
  for (const std::string& line : block.Lines) {
    page.Texts.push_back({textLeft, baseline, style.Size, false, line});
    baseline += style.Line();
  }
}

// The heading and as many whole clues as fit above bottom; on a page of its own (force) at least
// one clue goes, so that the lists always come to an end.
void PlaceColumn(PdfPage& page, Column& column, double top, double bottom, bool force, const PdfFonts& fonts,
                 const ClueStyle& style) {
  page.Texts.push_back({column.Left, top + fonts.Bold.Ascent * style.Heading(), style.Heading(), true, column.Heading});
  double y = top + HeadingHeight(fonts, style);
  while (!column.Done()) {
    const ClueBlock& block = column.Blocks[column.Next];
    if (y + block.Height(style) - style.GapBetweenClues() > bottom && !force) break;
    PlaceBlock(page, block, column.Left, y, fonts, style);
    y += block.Height(style);
    ++column.Next;
    force = false;
  }
}

// The height of one list set whole below its heading.
double ColumnHeight(const std::vector<ClueBlock>& blocks, const PdfFonts& fonts, const ClueStyle& style) {
  double height = HeadingHeight(fonts, style);
  for (const ClueBlock& block : blocks) height += block.Height(style);
  return blocks.empty() ? height : height - style.GapBetweenClues();
}

}  // namespace

double ClueListsHeight(const PageModel& model, double pageWidth, const PdfFonts& fonts, double clueSize) {
  const ClueStyle style(clueSize);
  return std::max(ColumnHeight(Blocks(model.Across, pageWidth, fonts, style), fonts, style),
                  ColumnHeight(Blocks(model.Down, pageWidth, fonts, style), fonts, style));
}

void LayOutClueLists(std::vector<PdfPage>& pages, PdfPage first, const PageModel& model, const ListArea& area,
                     const PdfFonts& fonts) {
  const ClueStyle style(area.ClueSize);
  const double width = ColumnWidth(area.PageWidth);
  std::array<Column, 2> columns{Column{"Across", Blocks(model.Across, area.PageWidth, fonts, style)},
                                Column{"Down", Blocks(model.Down, area.PageWidth, fonts, style)}};
  columns[0].Left = PageMargin;
  columns[1].Left = PageMargin + width + Gutter;
  const double bottom = area.PageHeight - PageMargin;
  PdfPage page = std::move(first);
  double top = area.Top;
  bool firstPage = true;
  for (;;) {
    for (Column& column : columns)
      if (firstPage || !column.Done()) PlaceColumn(page, column, top, bottom, !firstPage, fonts, style);
    pages.push_back(std::move(page));
    if (std::all_of(columns.begin(), columns.end(), [](const Column& c) { return c.Done(); })) return;
    page = PdfPage{};
    top = area.NextPage(page);
    firstPage = false;
  }
}

}  // namespace gw
