#include "engines/pages/pdf_fonts.h"

#include <cairo-ft.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/toolkit/cp437.h"
#include "engines/pages/font_lookup_cache.h"

namespace gw {
namespace {

constexpr char Family[] = "DejaVu Sans";
constexpr double MeasureSize = 1000;  // large, so that the widths scaled down keep their precision

// True for DejaVu Sans itself, with the file it is in, and not a stand-in.
bool IsDejaVuSans(FcPattern* font) {
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  return font != nullptr && FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
         std::strcmp(reinterpret_cast<const char*>(family), Family) == 0 &&
         FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch;
}

// Takes font when it is DejaVu Sans; destroys it otherwise.
FcPattern* OnlyDejaVuSans(FcPattern* font) {
  if (IsDejaVuSans(font)) return font;
  if (font != nullptr) FcPatternDestroy(font);
  return nullptr;
}

// The font fontconfig picks for DejaVu Sans of this weight, when it is DejaVu Sans itself.
FcPattern* MatchFont(FcConfig* config, int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  return OnlyDejaVuSans(match);
}

// The options of cairo's PDF surface: unhinted, so that widths scale with the size.
cairo_font_options_t* PdfFontOptions() {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  return options;
}

// The face at the size it is measured in, with the PDF's options; the caller destroys it.
cairo_scaled_font_t* MeasuringFont(cairo_font_face_t* face) {
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&size, MeasureSize, MeasureSize);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = PdfFontOptions();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
  cairo_font_options_destroy(options);
  return font;
}

FontMetrics Measure(cairo_font_face_t* face) {
  cairo_scaled_font_t* font = MeasuringFont(face);
  FontMetrics metrics;
  cairo_text_extents_t text;
  for (int byte = 0; byte < 256; ++byte) {
    cairo_scaled_font_text_extents(font, Cp437ToUtf8(std::string(1, static_cast<char>(byte))).c_str(), &text);
    metrics.advance[byte] = text.x_advance / MeasureSize;
  }
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font, &extents);
  metrics.ascent = extents.ascent / MeasureSize;
  cairo_scaled_font_text_extents(font, "0123456789", &text);
  metrics.digitHeight = text.height / MeasureSize;
  cairo_scaled_font_destroy(font);
  return metrics;
}

// Whether cairo can draw with face. FreeType opens the font file only when a size of it is
// made, so a file that is gone or damaged, though fontconfig still lists it, shows only here.
bool Draws(cairo_font_face_t* face) {
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) return false;
  cairo_scaled_font_t* font = MeasuringFont(face);
  cairo_text_extents_t digit{};
  if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) cairo_scaled_font_text_extents(font, "0", &digit);
  const bool draws = cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS && digit.x_advance > 0;
  cairo_scaled_font_destroy(font);
  return draws;
}

// The fonts of both patterns, which it takes; nullptr, having destroyed them, when one is
// missing or cannot be drawn with.
std::unique_ptr<LoadedFonts> FontsOf(FcPattern* regular, FcPattern* bold) {
  std::unique_ptr<LoadedFonts> fonts;
  if (regular != nullptr && bold != nullptr) {
    // The faces keep their own references to the patterns.
    cairo_font_face_t* regularFace = cairo_ft_font_face_create_for_pattern(regular);
    cairo_font_face_t* boldFace = cairo_ft_font_face_create_for_pattern(bold);
    if (Draws(regularFace) && Draws(boldFace)) {
      fonts = std::make_unique<LoadedFonts>(regularFace, boldFace);
    } else {
      cairo_font_face_destroy(regularFace);
      cairo_font_face_destroy(boldFace);
    }
  }
  if (regular != nullptr) FcPatternDestroy(regular);
  if (bold != nullptr) FcPatternDestroy(bold);
  return fonts;
}

std::unique_ptr<LoadedFonts> Load(FcConfig* config) {
  return FontsOf(MatchFont(config, FC_WEIGHT_REGULAR), MatchFont(config, FC_WEIGHT_BOLD));
}

// The pattern as text, without the character set and languages that only matching needs:
// they are most of its length and of the time to read it back.
std::string Unparsed(FcPattern* font) {
  FcPattern* kept = FcPatternDuplicate(font);
  FcPatternDel(kept, FC_CHARSET);
  FcPatternDel(kept, FC_LANG);
  FcChar8* text = FcNameUnparse(kept);
  FcPatternDestroy(kept);
  const std::string unparsed = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  FcStrFree(text);
  return unparsed;
}

void AddAll(std::vector<std::string>& paths, FcStrList* list) {
  for (FcChar8* path; (path = FcStrListNext(list)) != nullptr;) paths.emplace_back(reinterpret_cast<const char*>(path));
  FcStrListDone(list);
}

// What fontconfig read to match the fonts: its configuration, the font folders, the fonts.
std::vector<std::string> PathsRead(FcConfig* config, FcPattern* regular, FcPattern* bold) {
  std::vector<std::string> paths;
  AddAll(paths, FcConfigGetConfigFiles(config));
  AddAll(paths, FcConfigGetConfigDirs(config));
  AddAll(paths, FcConfigGetFontDirs(config));
  for (FcPattern* font : {regular, bold}) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
      paths.emplace_back(reinterpret_cast<const char*>(file));
  }
  return paths;
}

// The system's fonts: last run's match while nothing fontconfig read for it has changed and its
// fonts still draw, else matched afresh through the whole configuration and kept for the next
// run.
std::unique_ptr<LoadedFonts> LoadSystemFonts() {
  const std::string cache = FontLookupCacheFile();
  if (const std::optional<FontLookup> kept = cache.empty() ? std::nullopt : RecallFontLookup(cache)) {
    auto parsed = [](const std::string& text) {
      return OnlyDejaVuSans(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    };
    if (auto fonts = FontsOf(parsed(kept->regular), parsed(kept->bold))) return fonts;
  }
  FcPattern* regular = MatchFont(nullptr, FC_WEIGHT_REGULAR);
  FcPattern* bold = MatchFont(nullptr, FC_WEIGHT_BOLD);
  const FontLookup lookup =
      regular != nullptr && bold != nullptr ? FontLookup{Unparsed(regular), Unparsed(bold)} : FontLookup{};
  std::vector<std::string> paths;
  if (regular != nullptr && bold != nullptr && !cache.empty()) {
    FcConfig* config = FcConfigReference(nullptr);
    paths = PathsRead(config, regular, bold);
    FcConfigDestroy(config);
  }
  std::unique_ptr<LoadedFonts> fonts = FontsOf(regular, bold);
  // Only a lookup whose fonts draw is kept; one that no longer does is replaced or removed.
  if (fonts && !cache.empty()) RememberFontLookup(cache, lookup, paths);
  if (!fonts && !cache.empty()) ForgetFontLookup(cache);
  return fonts;
}

}  // namespace

LoadedFonts::LoadedFonts(cairo_font_face_t* regular, cairo_font_face_t* bold)
    : regular(regular), bold(bold), metrics{Measure(regular), Measure(bold)} {}

LoadedFonts::~LoadedFonts() {
  cairo_font_face_destroy(regular);
  cairo_font_face_destroy(bold);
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
  if (!system) system = LoadSystemFonts();
  return system.get();
}

}  // namespace gw

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps a little of its configuration unreachable for the whole run; that is not
// a leak of ours, and the sanitizer build must not fail the program's exit for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
