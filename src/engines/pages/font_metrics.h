// The widths the typeset pages are laid out with: each code page 437 character's advance, so
// that wrapping and placing can be worked out (and tested) without drawing anything.
#pragma once

#include <array>
#include <string>

namespace gw {

struct FontMetrics {
  std::array<double, 256> advance{};  // of each code page 437 byte, for a 1 pt font
  double ascent = 0.8;                // above the baseline, for a 1 pt font
  double digitHeight = 0.73;          // ink height of the digits, for a 1 pt font

  // The advance of cp437 text set at size points.
  double Width(const std::string& cp437, double size) const {
    double width = 0;
    for (const char ch : cp437) width += advance[static_cast<unsigned char>(ch)];
    return width * size;
  }
};

}  // namespace gw
