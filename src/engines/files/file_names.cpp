#include "engines/files/file_names.h"

#include <climits>
#include <cwchar>
#include <cwctype>

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"

namespace gw {
namespace {

// Stands for a byte that the locale cannot read, so that such names still compare as bytes.
constexpr wint_t UnreadableByte = 0xDC00;

// The name's characters in upper case, read in the locale's encoding.
std::wstring Folded(const std::string& name) {
  std::wstring folded;
  std::mbstate_t state{};
  for (std::size_t at = 0; at < name.size();) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, name.data() + at, name.size() - at, &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
      folded.push_back(static_cast<wchar_t>(UnreadableByte | static_cast<unsigned char>(name[at])));
      state = std::mbstate_t{};
      ++at;
      continue;
    }
    folded.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wide))));
    at += used;
  }
  return folded;
}

}  // namespace

std::optional<std::string> LocaleFileName(const std::string& cp437) {
  std::string name;
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  for (char ch : cp437) {
    const auto byte = static_cast<unsigned char>(ch);
    // Below the blank the code page's glyphs stand for control bytes, which stay as they are.
    const wchar_t wide = byte < 0x20 ? static_cast<wchar_t>(byte) : static_cast<wchar_t>(Cp437ToUnicode(byte));
    const std::size_t length = std::wcrtomb(bytes, wide, &state);
    if (length == static_cast<std::size_t>(-1)) return std::nullopt;
    name.append(bytes, length);
  }
  return name;
}

bool IsPuzzleBaseName(const std::string& base) {
  return !base.empty() && base.size() <= MaxBaseName && base.find_first_of("./") == std::string::npos;
}

std::optional<PuzzleFileName> PuzzleFileNameOf(const std::string& base) {
  if (!IsPuzzleBaseName(base)) return std::nullopt;
  const std::string fileName = base + NameMarker;
  const std::string path = PuzzleFileOnDisk(fileName);
  if (path.empty()) return std::nullopt;
  return PuzzleFileName{fileName, path};
}

bool KeepsExtension(const std::string& fileName) {
  return fileName.size() <= MaxMadeFileName && MakeFileName("", fileName).size() <= MaxBaseName;
}

std::string PuzzleFileOnDisk(const std::string& fileName) {
  // A stored name may come from a hand-edited file: one that MakeFileName would cut names no file.
  if (!KeepsExtension(fileName)) return "";
  // Puzzles are saved in the current folder only, whatever a stored name says.
  if (fileName.find('/') != std::string::npos) return "";
  return LocaleFileName(MakeFileName(PuzzleExtension, fileName)).value_or("");
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

}  // namespace gw
