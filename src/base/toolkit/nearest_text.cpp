#include "base/toolkit/nearest_text.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "base/toolkit/cp437.h"

namespace gw {
namespace {

struct Nearest {
  const char* name;
  const char* text;
  bool words = false;  // a blank keeps the words apart from what follows
};

// Where iconv's transliteration is missing, or differs from what a teacher would write instead.
const std::unordered_map<char32_t, Nearest>& NearestTexts() {
  // clang-format off
  static const std::unordered_map<char32_t, Nearest> texts = {
      {U'−', {"minus sign", "-"}},
      {U'‐', {"hyphen", "-"}},
      {U'‑', {"hyphen", "-"}},
      {U'‒', {"dash", "-"}},
      {U'–', {"dash", "-"}},
      {U'—', {"dash", "-"}},
      {U'―', {"dash", "-"}},
      {U'×', {"multiplication sign", "x"}},
      {U'⋅', {"multiplication dot", "\xFA"}},
      {U'∗', {"asterisk", "*"}},
      {U'∕', {"division slash", "/"}},
      {U'⁄', {"fraction slash", "/"}},
      {U'≠', {"not-equal sign", "!="}},
      {U'⩽', {"less-than or equal sign", "\xF3"}},
      {U'≦', {"less-than or equal sign", "\xF3"}},
      {U'⩾', {"greater-than or equal sign", "\xF2"}},
      {U'≧', {"greater-than or equal sign", "\xF2"}},
      {U'∛', {"cube root sign", "cube root of", true}},
      {U'∜', {"fourth root sign", "fourth root of", true}},
      {U'μ', {"Greek mu", "\xE6"}},
      {U'Ω', {"ohm sign", "\xEA"}},
      {U'‘', {"curly quote", "'"}},
      {U'’', {"curly quote", "'"}},
      {U'‚', {"curly quote", "'"}},
      {U'‛', {"curly quote", "'"}},
      {U'“', {"curly quote", "\""}},
      {U'”', {"curly quote", "\""}},
      {U'„', {"curly quote", "\""}},
      {U'‟', {"curly quote", "\""}},
      {U'′', {"prime", "'"}},
      {U'″', {"double prime", "\""}},
      {U'…', {"ellipsis", "..."}},
      {U'€', {"euro sign", "EUR"}},
      {U'→', {"arrow", "->"}},
      {U'←', {"arrow", "<-"}},
      {U'⇒', {"arrow", "=>"}},
      {U'\u2009', {"thin space", " "}},
      {U'\u200A', {"thin space", " "}},
      {U'\u202F', {"narrow no-break space", " "}},
      {U'\u2000', {"wide space", " "}},
      {U'\u2001', {"wide space", " "}},
      {U'\u2002', {"wide space", " "}},
      {U'\u2003', {"wide space", " "}},
      {U'\u2004', {"wide space", " "}},
      {U'\u2005', {"wide space", " "}},
      {U'\u2006', {"wide space", " "}},
      {U'\u2007', {"wide space", " "}},
      {U'\u2008', {"wide space", " "}},
      {U'\u205F', {"wide space", " "}},
      {U'\u3000', {"wide space", " "}},
  };
  // clang-format on
  return texts;
}

// The fractions that code page 437 lacks (it has ½ and ¼).
const std::unordered_map<char32_t, const char*>& Fractions() {
  // clang-format off
  static const std::unordered_map<char32_t, const char*> fractions = {
      {U'¾', "3/4"}, {U'⅐', "1/7"}, {U'⅑', "1/9"}, {U'⅒', "1/10"}, {U'⅓', "1/3"}, {U'⅔', "2/3"},
      {U'⅕', "1/5"}, {U'⅖', "2/5"}, {U'⅗', "3/5"}, {U'⅘', "4/5"},  {U'⅙', "1/6"}, {U'⅚', "5/6"},
      {U'⅛', "1/8"}, {U'⅜', "3/8"}, {U'⅝', "5/8"}, {U'⅞', "7/8"},  {U'↉', "0/3"},
  };
  // clang-format on
  return fractions;
}

// The character that table gives ch; 0 for a character it does not hold.
char Lookup(const std::unordered_map<char32_t, char>& table, char32_t ch) {
  const auto found = table.find(ch);
  return found == table.end() ? 0 : found->second;
}

// The character that a superscript or subscript raises or lowers; 0 for another character.
char Superscript(char32_t ch) {
  // clang-format off
  static const std::unordered_map<char32_t, char> raised = {
      {U'⁰', '0'}, {U'¹', '1'}, {U'²', '2'}, {U'³', '3'}, {U'⁴', '4'}, {U'⁵', '5'}, {U'⁶', '6'},
      {U'⁷', '7'}, {U'⁸', '8'}, {U'⁹', '9'}, {U'⁺', '+'}, {U'⁻', '-'}, {U'⁼', '='}, {U'⁽', '('},
      {U'⁾', ')'}, {U'ⁱ', 'i'}, {U'ⁿ', 'n'},
  };
  // clang-format on
  return Lookup(raised, ch);
}

char Subscript(char32_t ch) {
  if (ch >= U'₀' && ch <= U'₉') return static_cast<char>('0' + (ch - U'₀'));
  // clang-format off
  static const std::unordered_map<char32_t, char> lowered = {
      {U'₊', '+'}, {U'₋', '-'}, {U'₌', '='}, {U'₍', '('}, {U'₎', ')'}, {U'ₐ', 'a'}, {U'ₑ', 'e'},
      {U'ₒ', 'o'}, {U'ₓ', 'x'}, {U'ₕ', 'h'}, {U'ₖ', 'k'}, {U'ₗ', 'l'}, {U'ₘ', 'm'}, {U'ₙ', 'n'},
      {U'ₚ', 'p'}, {U'ₛ', 's'}, {U'ₜ', 't'},
  };
  // clang-format on
  return Lookup(lowered, ch);
}

// Fullwidth forms of ASCII, as East Asian input methods type them.
char Fullwidth(char32_t ch) { return ch >= 0xFF01 && ch <= 0xFF5E ? static_cast<char>(ch - 0xFEE0) : 0; }

// Characters that only steer line breaks and direction: nothing shows where they were.
bool IsInvisible(char32_t ch) {
  return ch == 0xAD || (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x202A && ch <= 0x202E) ||
         (ch >= 0x2060 && ch <= 0x2064) || (ch >= 0x2066 && ch <= 0x206F) || ch == 0xFEFF;
}

bool IsDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }
bool IsAsciiLetterOrDigit(char32_t ch) { return IsDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

bool IsNumber(const std::string& text) {
  const std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return text.size() > digits && std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                                             [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
}

// What a raised or lowered run is written after its mark: brackets where it is more than a
// number or a letter, so that 2³⁺¹ stays 2^(3+1) and is not read as 2^3 + 1.
// Whether the run is one bracket from its first character to its last: (3+1), not (1)+(2).
bool IsOneBracket(const std::string& run) {
  if (run.front() != '(') return false;
  int depth = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    depth += run[i] == '(' ? 1 : run[i] == ')' ? -1 : 0;
    if (depth == 0) return i + 1 == run.size();
  }
  return false;
}

std::string Grouped(const std::string& run) {
  const bool single =
      IsNumber(run) || (run.size() == 1 && !IsDigit(static_cast<unsigned char>(run[0]))) || IsOneBracket(run);
  return single ? run : "(" + run + ")";
}

std::string CodePoint(char32_t ch) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(ch));
  return buffer;
}

class Writer {
 public:
  explicit Writer(std::u32string_view typed) : in_(typed) {}
  NearestText Run();

 private:
  char32_t At(std::size_t i) const { return i < in_.size() ? in_[i] : 0; }
  std::size_t RunEnd(std::size_t from, char (*kind)(char32_t)) const;
  std::string Plain(std::size_t from, std::size_t to, char (*kind)(char32_t)) const;
  bool HeldAsItIs(std::size_t from, std::size_t to) const;
  void Change(const std::string& name, const std::string& text) {
    out_.changes.push_back(TextChange{out_.text.size(), name, text});
    out_.text += text;
  }
  void BlankAfterDigit() {
    if (!out_.text.empty() && IsDigit(static_cast<unsigned char>(out_.text.back()))) out_.text += ' ';
  }
  bool ScriptFraction();
  bool ScriptRun(char (*kind)(char32_t), char mark, const char* name);
  bool FullwidthRun();
  bool Fraction();
  void Single();

  std::u32string_view in_;
  std::size_t i_ = 0;
  NearestText out_;
};

std::size_t Writer::RunEnd(std::size_t from, char (*kind)(char32_t)) const {
  while (from < in_.size() && kind(in_[from]) != 0) ++from;
  return from;
}

std::string Writer::Plain(std::size_t from, std::size_t to, char (*kind)(char32_t)) const {
  std::string plain;
  for (std::size_t k = from; k < to; ++k) plain += kind(in_[k]);
  return plain;
}

bool Writer::HeldAsItIs(std::size_t from, std::size_t to) const {
  unsigned char byte = 0;
  for (std::size_t k = from; k < to; ++k)
    if (!UnicodeToCp437(in_[k], byte)) return false;
  return true;
}

// ¹⁄₁₆, a fraction set with raised and lowered digits, as 1/16.
bool Writer::ScriptFraction() {
  const std::size_t slash = RunEnd(i_, Superscript);
  if (slash == i_ || At(slash) != U'⁄') return false;
  const std::size_t end = RunEnd(slash + 1, Subscript);
  const std::string over = Plain(i_, slash, Superscript), under = Plain(slash + 1, end, Subscript);
  if (!IsNumber(over) || !IsNumber(under) || !IsDigit(over[0])) return false;
  BlankAfterDigit();
  Change("fraction " + over + "/" + under, over + "/" + under);
  if (IsDigit(At(end))) out_.text += ' ';
  i_ = end;
  return true;
}

// A run of superscripts (or subscripts) as ^3, ^23, ^-1 or ^(n+1); a blank keeps it apart
// from a letter or digit after it (x³y is x^3 y, not x^3y).
bool Writer::ScriptRun(char (*kind)(char32_t), char mark, const char* name) {
  const std::size_t end = RunEnd(i_, kind);
  if (end == i_) return false;
  if (HeldAsItIs(i_, end)) return false;
  const std::string run = Plain(i_, end, kind);
  Change(name + run, mark + Grouped(run));
  if (IsAsciiLetterOrDigit(At(end)) || Fullwidth(At(end)) != 0) out_.text += ' ';
  i_ = end;
  return true;
}

bool Writer::FullwidthRun() {
  const std::size_t end = RunEnd(i_, Fullwidth);
  if (end == i_) return false;
  const std::string run = Plain(i_, end, Fullwidth);
  Change("fullwidth " + run, run);
  i_ = end;
  return true;
}

// ¾ as 3/4, and 2¾ as 2 3/4: a fraction must not run into the digits beside it.
bool Writer::Fraction() {
  const auto found = Fractions().find(in_[i_]);
  if (found == Fractions().end()) return false;
  BlankAfterDigit();
  Change(std::string("fraction ") + found->second, found->second);
  if (IsDigit(At(i_ + 1))) out_.text += ' ';
  ++i_;
  return true;
}

void Writer::Single() {
  const char32_t ch = in_[i_++];
  unsigned char byte = 0;
  if (ch < 0x20 || ch == 0x7F) {
    ++out_.dropped;
  } else if (ch < 0x7F || UnicodeToCp437(ch, byte)) {
    out_.text += ch < 0x7F ? static_cast<char>(ch) : static_cast<char>(byte);
  } else if (const auto near = NearestTexts().find(ch); near != NearestTexts().end()) {
    Change(near->second.name, near->second.text);
    if (near->second.words && At(i_) != U' ') out_.text += ' ';
  } else if (const std::string text = IconvNearestCp437(ch); !text.empty()) {
    Change(CodePoint(ch), text);
  } else {
    ++out_.dropped;
  }
}

NearestText Writer::Run() {
  while (i_ < in_.size()) {
    if (IsInvisible(in_[i_])) {
      ++i_;
      continue;
    }
    if (ScriptFraction() || ScriptRun(Superscript, '^', "superscript ") || ScriptRun(Subscript, '_', "subscript ") ||
        FullwidthRun() || Fraction())
      continue;
    Single();
  }
  return std::move(out_);
}

std::string Shown(const std::string& text) { return text == " " ? "a blank" : text; }

}  // namespace

NearestText ToNearestCp437(std::u32string_view typed) { return Writer(typed).Run(); }

NearestText Utf8ToNearestCp437(const std::string& utf8) {
  int invalid = 0;
  const std::u32string typed = Utf8ToUtf32(utf8, invalid);
  NearestText nearest = ToNearestCp437(typed);
  nearest.dropped += invalid;
  return nearest;
}

std::string ChangeNote(const std::vector<TextChange>& changes, std::size_t kept, std::size_t room) {
  std::vector<std::string> items;
  for (std::size_t k = 0; k < changes.size(); ++k) {
    const TextChange& change = changes[k];
    const auto same = [&](const TextChange& t) { return t.name == change.name && t.text == change.text; };
    if (change.at >= kept || std::any_of(changes.begin(), changes.begin() + static_cast<long>(k), same)) continue;
    items.push_back(change.name + (items.empty() ? " written as " : " as ") + Shown(change.text));
  }
  std::string note;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::size_t left = items.size() - k - 1;
    const std::string rest = left == 0 ? "" : " and " + std::to_string(left) + " more";
    const std::string item = (k == 0 ? "" : ", ") + items[k];
    // Each item keeps room for the words that count those after it.
    if (k > 0 && room != std::string::npos && note.size() + item.size() + rest.size() > room)
      return note + " and " + std::to_string(items.size() - k) + " more";
    note += item;
  }
  return note;
}

}  // namespace gw
