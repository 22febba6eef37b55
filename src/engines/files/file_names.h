// File names between the program's code page 437 text and the host's file system, whose
// names are in the locale's encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/toolkit/utilities.h"

namespace gw {

// The name on disk of a code page 437 file name; empty where the locale's encoding has no
// form for one of its characters.
std::optional<std::string> LocaleFileName(const std::string& cp437);

// A puzzle's FileName ends in NameMarker (toolkit/utilities.h, where MakeFileName takes it
// off); its file on disk has this extension in its place.
inline constexpr const char* PuzzleExtension = ".GWF";

// The longest base name whose file name keeps its whole extension: MakeFileName keeps 79
// characters, so a longer name would lose its ".GWF" and share a file with other long names.
inline constexpr std::size_t MaxBaseName = MaxMadeFileName - std::string_view(PuzzleExtension).size();

// The one rule for a base name (code page 437, without marker) that Save, Load and the commands
// take: not empty, no full stop, no slash (the file is in the current folder), at most
// MaxBaseName characters.
bool IsPuzzleBaseName(const std::string& base);

// A puzzle's name both ways: the FileName it stores, base and marker, and its file on disk.
struct PuzzleFileName {
  std::string fileName;
  std::string path;
};
// The names of a base name under the rule; empty where the rule refuses it or the locale's
// encoding has no form for one of its characters.
std::optional<PuzzleFileName> PuzzleFileNameOf(const std::string& base);

// A FileName (base and marker) short enough for its file name to keep the whole extension.
bool KeepsExtension(const std::string& fileName);

// The puzzle file on disk of a FileName: MUSIC.GWF for "MUSIC.TT", in the locale's encoding.
// Empty where that encoding has no form for one of its characters, where the name is too long
// to keep its extension, or where it would lead into another folder.
std::string PuzzleFileOnDisk(const std::string& fileName);

// Two names on disk that differ only in the case of their letters, accented ones included.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace gw
