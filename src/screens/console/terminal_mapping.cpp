#include "screens/console/terminal_mapping.h"

#include <string_view>

namespace gw {
namespace {

// Bytes 176 to 223, one letter each: H/V lines, a-d corners (top left, top right, bottom left,
// bottom right), l/r tees pointing right/left, t/u tees pointing down/up, p crossing, s shade, k block.
constexpr std::string_view LineLetters =
    "sssVrrrbbrVbdddb"
    "cutlHpllcautlHpu"
    "uttccaappdakkkkk";

// Nearest ASCII of bytes 0 to 31 and 128 to 255.
constexpr std::string_view LowAscii = " oo****.#o#*****><|!PS-|^v><L-^v";
constexpr std::string_view HighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?\?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";

static_assert(LineLetters.size() == 48 && LowAscii.size() == 32 && HighAscii.size() == 128);

LineGlyph GlyphOfLetter(char letter) {
  switch (letter) {
    case 'H': return LineGlyph::HLine;
    case 'V': return LineGlyph::VLine;
    case 'a': return LineGlyph::ULCorner;
    case 'b': return LineGlyph::URCorner;
    case 'c': return LineGlyph::LLCorner;
    case 'd': return LineGlyph::LRCorner;
    case 'l': return LineGlyph::LTee;
    case 'r': return LineGlyph::RTee;
    case 't': return LineGlyph::TTee;
    case 'u': return LineGlyph::BTee;
    case 'p': return LineGlyph::Plus;
    case 's': return LineGlyph::Shade;
    case 'k': return LineGlyph::Block;
    default: return LineGlyph::None;
  }
}

}  // namespace

LineGlyph LineGlyphOf(unsigned char byte) {
  if (byte < 176 || byte > 223) return LineGlyph::None;
  return GlyphOfLetter(LineLetters[byte - 176]);
}

char NearestAscii(unsigned char byte) {
  if (byte < 32) return LowAscii[byte];
  if (byte == 127) return '^';
  if (byte < 128) return static_cast<char>(byte);
  return HighAscii[byte - 128];
}

int AnsiColour(int pcColour) {
  static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansi[pcColour & 7] + (pcColour & 8);
}

}  // namespace gw
