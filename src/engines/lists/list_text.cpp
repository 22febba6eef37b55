#include "engines/lists/list_text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "engines/lists/csv_records.h"

namespace gw {
namespace {

constexpr const char* SaveAsUtf8 = "save it as CSV UTF-8";

// A spreadsheet's "Unicode Text" is UTF-16: a byte order mark, or a NUL beside each ASCII letter.
bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  return bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
}

// The offset of the first byte that is not UTF-8, or npos: one conversion of the whole text.
std::size_t FirstInvalidByte(std::string_view bytes) {
  const iconv_t cd = ::iconv_open("UTF-32LE", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string_view::npos;
  std::vector<char> out(4 * bytes.size() + 4);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  const bool ok = ::iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
  ::iconv_close(cd);
  // A sequence cut off at the end (EINVAL) is as bad as a wrong one.
  return ok && inLeft == 0 ? std::string_view::npos : static_cast<std::size_t>(in - bytes.data());
}

}  // namespace

int LineOf(std::string_view bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
  return line;
}

Status CheckListText(std::string_view bytes) {
  if (LooksLikeUtf16(bytes))
    return Failure{std::string("the list is UTF-16 text (a spreadsheet's \"Unicode Text\"): ") + SaveAsUtf8};
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return Failure{AtLine(LineOf(bytes, nul), std::string("a NUL byte: the list is not text; ") + SaveAsUtf8)};
  if (const std::size_t bad = FirstInvalidByte(bytes); bad != std::string_view::npos)
    return Failure{AtLine(LineOf(bytes, bad), std::string("the list is not UTF-8 text (") + SaveAsUtf8 + ")")};
  return {};
}

}  // namespace gw
