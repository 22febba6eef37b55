#include "printing/pdf_fonts.h"

#include <cairo-ft.h>

#include <cstring>
#include <memory>

#include "toolkit/cp437.h"

namespace gw {
namespace {

constexpr char Family[] = "DejaVu Sans";
constexpr double MeasureSize = 1000;  // large, so that the widths scaled down keep their precision

// The font fontconfig picks for DejaVu Sans of this weight, when it is DejaVu Sans itself
// and not a stand-in.
FcPattern* MatchFont(FcConfig* config, int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  const bool found = match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                     std::strcmp(reinterpret_cast<const char*>(family), Family) == 0 &&
                     FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (!found && match != nullptr) FcPatternDestroy(match);
  return found ? match : nullptr;
}

// The options of cairo's PDF surface: unhinted, so that widths scale with the size.
cairo_font_options_t* PdfFontOptions() {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  return options;
}

FontMetrics Measure(cairo_font_face_t* face) {
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&size, MeasureSize, MeasureSize);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = PdfFontOptions();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
  cairo_font_options_destroy(options);
  FontMetrics metrics;
  cairo_text_extents_t text;
  for (int byte = 0; byte < 256; ++byte) {
    cairo_scaled_font_text_extents(font, Cp437ToUtf8(std::string(1, static_cast<char>(byte))).c_str(), &text);
    metrics.Advance[byte] = text.x_advance / MeasureSize;
  }
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font, &extents);
  metrics.Ascent = extents.ascent / MeasureSize;
  cairo_scaled_font_text_extents(font, "0123456789", &text);
  metrics.DigitHeight = text.height / MeasureSize;
  cairo_scaled_font_destroy(font);
  return metrics;
}

std::unique_ptr<LoadedFonts> Load(FcConfig* config) {
  FcPattern* regular = MatchFont(config, FC_WEIGHT_REGULAR);
  FcPattern* bold = MatchFont(config, FC_WEIGHT_BOLD);
  if (regular == nullptr || bold == nullptr) {
    if (regular != nullptr) FcPatternDestroy(regular);
    if (bold != nullptr) FcPatternDestroy(bold);
    return nullptr;
  }
  // The faces keep their own references to the patterns.
  auto fonts = std::make_unique<LoadedFonts>(cairo_ft_font_face_create_for_pattern(regular),
                                             cairo_ft_font_face_create_for_pattern(bold));
  FcPatternDestroy(regular);
  FcPatternDestroy(bold);
  return fonts;
}

}  // namespace

LoadedFonts::LoadedFonts(cairo_font_face_t* regular, cairo_font_face_t* bold)
    : Regular(regular), Bold(bold), Metrics{Measure(regular), Measure(bold)} {}

LoadedFonts::~LoadedFonts() {
  cairo_font_face_destroy(Regular);
  cairo_font_face_destroy(Bold);
}

const LoadedFonts* DejaVuFonts(FcConfig* config) {
  if (config != nullptr) {
    // A config of its own is looked up afresh each time (tests); its fonts are not kept.
    static std::unique_ptr<LoadedFonts> last;
    last = Load(config);
    return last.get();
  }
  // Only a success is kept, so that a font installed while the program runs is found.
  static std::unique_ptr<LoadedFonts> system;
  if (!system) system = Load(nullptr);
  return system.get();
}

}  // namespace gw

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps a little of its configuration unreachable for the whole run; that is not
// a leak of ours, and the sanitizer build must not fail the program's exit for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
