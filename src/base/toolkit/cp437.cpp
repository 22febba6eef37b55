/*
 * Converts text between code page 437, UTF-8 and UTF-32. Bytes of the code page go through a fixed
 * table and two lookups built from it on first use and only read afterwards, while iconv decodes
 * UTF-8 and finds replacements for characters that the code page lacks. UTF-8 input is first
 * decoded to UTF-32 here and then written by the rules of nearest_text, which in turn calls back
 * for the exact byte of a character and for iconv's replacement.
 */
#include "base/toolkit/cp437.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <unordered_map>

#include "base/toolkit/nearest_text.h"

namespace gw {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> Unicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

const std::unordered_map<char32_t, unsigned char>& Reverse() {
  static const std::unordered_map<char32_t, unsigned char> reverse = [] {
    std::unordered_map<char32_t, unsigned char> map;
    // Stops at 32, so the glyphs of bytes 0 to 31 have no way back: U+2665, byte 3, is not found,
    // and a blank gives 32 although byte 0 shows one too.
    for (int b = 255; b >= 32; --b) map[Unicode[b]] = static_cast<unsigned char>(b);
    return map;
  }();
  return reverse;
}

// Owns one iconv descriptor, which keeps state between calls. It cannot be copied, since two
// owners would close the descriptor twice. Convert and Reset need Ok() to hold.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as -1, not as a null pointer.
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts as much of in as fits in out; the iconv result, with errno on failure.
  std::size_t Convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
    char* from = const_cast<char*>(in);  // iconv's signature; it never writes the input
    // Moves the pointers and lowers the counts for what was converted, even when it fails, so
    // callers can tell how far it got.
    const std::size_t result = iconv(cd_, &from, &inLeft, &out, &outLeft);
    in = from;
    return result;
  }
  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

// iconv transliterates by the rules of the thread's locale; C.UTF-8 has the full set, so the
// result does not depend on the user's locale.
class TransliterationLocale {
 public:
  // previous_ is set from locale_, so locale_ must stay declared first. Where the locale cannot be
  // made, the thread keeps its own and the destructor changes nothing.
  TransliterationLocale() : locale_(Shared()), previous_(locale_ ? uselocale(locale_) : nullptr) {}
  ~TransliterationLocale() {
    if (locale_) uselocale(previous_);
  }
  TransliterationLocale(const TransliterationLocale&) = delete;
  TransliterationLocale& operator=(const TransliterationLocale&) = delete;

 private:
  static locale_t Shared() {
    // Made once and never freed, so that each later switch costs only a uselocale call.
    static const locale_t shared = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return shared;
  }
  locale_t locale_;
  locale_t previous_;
};

// char32_t as iconv names it.
constexpr const char* Utf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

// Takes an unsigned byte: as a signed char, the accented letters from 0x80 up would be negative
// and fail the test.
bool IsText(unsigned char byte) { return byte >= 0x20 && byte != 0x7F; }

}  // namespace

// Empty also where iconv has only its question mark.
std::string IconvNearestCp437(char32_t ch) {
  // Declared before the converter, so that both the opening and the conversion run under this
  // locale.
  const TransliterationLocale locale;
  Converter converter("CP437//TRANSLIT", Utf32);
  if (!converter.Ok()) return "";
  const char* from = reinterpret_cast<const char*>(&ch);
  std::size_t inLeft = sizeof ch;
  char buffer[16];
  char* out = buffer;
  std::size_t outLeft = sizeof buffer;
  // A replacement longer than the buffer ends here too. Other results are not errors: iconv
  // returns how many characters it had to approximate.
  if (converter.Convert(from, inLeft, out, outLeft) == static_cast<std::size_t>(-1)) return "";
  std::string text(buffer, out);
  const bool usable = !text.empty() && text != "?" && std::all_of(text.begin(), text.end(), [](char c) {
    return IsText(static_cast<unsigned char>(c));
  });
  return usable ? text : "";
}

namespace {

// The next character of UTF-8 text, read by iconv; invalid bytes are skipped one at a time.
// False at the end of the text.
bool NextCharacter(Converter& utf8, const char*& in, std::size_t& inLeft, char32_t& ch, int& invalid) {
  // There is room for exactly one UTF-32 character, so iconv stops after it, with an error if more
  // text follows. Success is therefore read from outLeft, not from the result: for C3 A9 61 the
  // first call fills ch with U+00E9 and leaves one byte.
  while (inLeft > 0) {
    char* to = reinterpret_cast<char*>(&ch);
    std::size_t outLeft = sizeof ch;
    utf8.Convert(in, inLeft, to, outLeft);
    if (outLeft == 0) return true;
    ++invalid;
    if (errno != EILSEQ) return false;  // a character cut off at the end
    // Steps over one byte only, as the next may start a valid character: FF 61 counts one invalid
    // byte, then gives the letter a.
    ++in;
    --inLeft;
    utf8.Reset();
  }
  return false;
}

// The UTF-8 of every byte, converted once through one converter: the printouts and the
// terminal convert text a character or a line at a time, and opening a converter costs more
// than the conversion.
const std::array<std::string, 256>& Utf8Table() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> utf8;
    Converter converter("UTF-8", Utf32);
    // Without a converter all 256 strings stay empty, and so does whatever Cp437ToUtf8 returns.
    if (!converter.Ok()) return utf8;
    for (std::size_t byte = 0; byte < utf8.size(); ++byte) {
      const char* in = reinterpret_cast<const char*>(&Unicode[byte]);
      std::size_t inLeft = sizeof(char32_t);
      char buffer[4];  // the table's characters take at most three bytes
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      converter.Convert(in, inLeft, out, outLeft);
      // Takes just the bytes written, as iconv adds no terminating null: byte 0x80 is U+00C7 and
      // becomes C3 87.
      utf8[byte].assign(buffer, out);
    }
    return utf8;
  }();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char byte) { return Unicode[byte]; }

// Leaves byte untouched when it returns false.
bool UnicodeToCp437(char32_t ch, unsigned char& byte) {
  const auto found = Reverse().find(ch);
  if (found == Reverse().end()) return false;
  byte = found->second;
  return true;
}

std::string Cp437ToUtf8(const std::string& text) {
  const std::array<std::string, 256>& table = Utf8Table();
  std::string out;
  out.reserve(text.size());
  // The cast keeps bytes from 0x80 up within the table where char is signed.
  for (const char ch : text) out += table[static_cast<unsigned char>(ch)];
  return out;
}

// With no neighbours, the rules for what follows see the end of the text: U+221B gives "cube root
// of" with a blank after it.
std::string TransliterateToCp437(char32_t ch) { return ToNearestCp437(std::u32string(1, ch)).text; }

std::string Utf8ToCp437(const std::string& utf8, int* dropped) {
  const NearestText nearest = Utf8ToNearestCp437(utf8);
  // Adds to the caller's count, so one counter can run over several texts and must be set before
  // the first.
  if (dropped != nullptr) *dropped += nearest.dropped;
  return nearest.text;
}

std::u32string Utf8ToUtf32(const std::string& utf8, int& invalid) {
  Converter converter(Utf32, "UTF-8");
  std::u32string text;
  if (!converter.Ok()) {
    // Without a converter nothing can be read, so the whole text counts as invalid.
    invalid += static_cast<int>(utf8.size());
    return text;
  }
  const char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  char32_t ch = 0;
  while (NextCharacter(converter, in, inLeft, ch, invalid)) text += ch;
  return text;
}

// Decodes the text only to count invalid bytes and drops the characters. Empty text passes; a
// character cut off at the end does not, nor does any text when iconv cannot be opened.
bool IsUtf8(const std::string& text) {
  Converter converter(Utf32, "UTF-8");
  if (!converter.Ok()) return false;
  const char* in = text.data();
  std::size_t inLeft = text.size();
  char32_t ch = 0;
  int invalid = 0;
  while (NextCharacter(converter, in, inLeft, ch, invalid)) {
  }
  return invalid == 0;
}

}  // namespace gw
