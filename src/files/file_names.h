// File names between the program's code page 437 text and the host's file system, whose
// names are in the locale's encoding.
#pragma once

#include <optional>
#include <string>

namespace gw {

// The name on disk of a code page 437 file name; empty where the locale's encoding has no
// form for one of its characters.
std::optional<std::string> LocaleFileName(const std::string& cp437);

// A puzzle's FileName ends in this marker; its file on disk has the extension in its place.
inline constexpr const char* NameMarker = ".TT";
inline constexpr const char* PuzzleExtension = ".GWF";

// The puzzle file on disk of a FileName: MUSIC.GWF for "MUSIC.TT", in the locale's encoding.
// Empty where that encoding has no form for one of its characters.
std::string PuzzleFileOnDisk(const std::string& fileName);

// Two names on disk that differ only in the case of their letters, accented ones included.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace gw
