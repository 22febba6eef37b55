// fontconfig's answer for the PDF fonts, kept between runs. Reading fontconfig's whole XML
// configuration costs more than a PDF export itself, so a run keeps the fonts it matched
// together with what fontconfig read to match them: its configuration files and folders, the
// user's configuration places, the font folders and the environment that steers it. The answer
// is taken again only while every one of them is as it was (fontconfig's own rule for its
// caches), so a teacher's own font configuration, new or changed, is read as before.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gw {

// The matched patterns, as FcNameUnparse writes them.
struct FontLookup {
  std::string regular;
  std::string bold;
};

// $XDG_CACHE_HOME/gridwise/font-lookup, else ~/.cache/gridwise/font-lookup; "" without either,
// or where the folder it names is not there.
std::string FontLookupCacheFile();

// The lookup kept in file, when nothing it depends on has changed since. Only a regular file of
// a lookup's size is read.
std::optional<FontLookup> RecallFontLookup(const std::string& file);

// Keeps lookup in file with the state of each of the paths fontconfig read and of the user's
// configuration places (a missing one by the nearest folder above it that exists). Failing
// to write only costs the next run its time.
void RememberFontLookup(const std::string& file, const FontLookup& lookup, const std::vector<std::string>& paths);

// Removes the lookup kept in file, whose fonts no longer load.
void ForgetFontLookup(const std::string& file);

}  // namespace gw
