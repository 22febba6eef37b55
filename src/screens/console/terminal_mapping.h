// How the PC screen's characters and colours are shown on a terminal that lacks them:
// the pure part of the curses back end, testable without a terminal.
#pragma once

namespace gw {

// The terminal's own line-drawing characters. Double lines become single ones, which is
// all such a set has.
enum class LineGlyph {
  None,
  HLine,
  VLine,
  ULCorner,
  URCorner,
  LLCorner,
  LRCorner,
  LTee,
  RTee,
  TTee,
  BTee,
  Plus,
  Shade,
  Block
};

// The line-drawing character that stands for a code page 437 line, shade or block byte.
LineGlyph LineGlyphOf(unsigned char byte);
// The nearest ASCII character of a code page 437 byte, for a terminal that shows ASCII only.
char NearestAscii(unsigned char byte);

// The ANSI colour number (the order of terminal colours: black, red, green, yellow, blue,
// magenta, cyan, white) of a PC colour 0 to 7 (black, blue, green, cyan, red, magenta,
// brown, light grey). The bright PC colours 8 to 15 keep the same order above 8.
int AnsiColour(int pcColour);

}  // namespace gw
