// The font lookup kept between runs is taken again only while nothing fontconfig read for it
// has changed: a configuration file, a folder, a new user's configuration, the environment.
#include "engines/pages/font_lookup_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Checks that a font lookup saved to disk comes back while its sources are unchanged, and is
// refused once they change or the cache file is damaged, too large or has nowhere to be. The
// fixture builds a small fontconfig tree in a temporary folder and points HOME into it, with the
// other variables unset, so the user's own settings stay out. Members are initialised in
// declaration order, so dir must stand ahead of home. SetUp leaves the home folder unmade: tests
// that want a cache make it first, and one relies on its absence.
class FontLookupCacheTest : public ::testing::Test {
 public:
  void SetUp() override {
    fs::create_directories(dir.Path() / "etc" / "conf.d");
    WriteBytes(Config(), "<fontconfig/>\n");
  }
  fs::path Home() const { return dir.Path() / "home"; }
  std::string Config() const { return (dir.Path() / "etc" / "fonts.conf").string(); }
  std::string ConfDir() const { return (dir.Path() / "etc" / "conf.d").string(); }
  std::string CacheFile() const { return FontLookupCacheFile(); }
  // Dates what is there an hour back, so that a change within the clock's tick still shows.
  void Settle() const {
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Without an error_code, last_write_time throws on a missing path, hence the test for
    // existence: SetUp does not make the home folders.
    for (const fs::path& path : {fs::path(Config()), fs::path(ConfDir()), Home() / ".config", Home()})
      if (fs::exists(path)) fs::last_write_time(path, past);
  }
  void Remember() {
    // The regular face comes first and the bold second; the last list holds the paths whose later
    // change must void the lookup.
    RememberFontLookup(CacheFile(), {"DejaVu Sans:file=/r.ttf", "DejaVu Sans:file=/b.ttf"}, {Config(), ConfDir()});
  }
  bool Recalled() const { return RecallFontLookup(CacheFile()).has_value(); }

  TempDirectory dir;
  const ScopedEnv home{"HOME", (dir.Path() / "home").string()};
  const ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
  const ScopedEnv cache{"XDG_CACHE_HOME", std::nullopt};
  const ScopedEnv fontconfig{"FONTCONFIG_FILE", std::nullopt};
};

TEST_F(FontLookupCacheTest, KeepsTheLookupInTheUsersCacheFolder) {
  fs::create_directories(Home());
  EXPECT_EQ(CacheFile(), (Home() / ".cache" / "gridwise" / "font-lookup").string());
  Remember();
  const std::optional<FontLookup> kept = RecallFontLookup(CacheFile());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->regular, "DejaVu Sans:file=/r.ttf");
  EXPECT_EQ(kept->bold, "DejaVu Sans:file=/b.ttf");
  // Hides the fixture's member of the same name until the test ends. The path is worked out at
  // every call, so the next one follows the new value.
  const ScopedEnv cache("XDG_CACHE_HOME", (dir.Path() / "cache").string());
  fs::create_directories(dir.Path() / "cache");
  EXPECT_EQ(CacheFile(), (dir.Path() / "cache" / "gridwise" / "font-lookup").string());
}

TEST_F(FontLookupCacheTest, AnyChangeToWhatWasReadMakesTheLookupAfresh) {
  struct Change {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing: they are handed the
    // fixture and use its public members.
    void (*make)(const FontLookupCacheTest&);
  };
  // clang-format off
  const Change changes[] = {
      {"a configuration file written", [](const FontLookupCacheTest& t) { WriteBytes(t.Config(), "<fontconfig></fontconfig>\n"); }},
      {"a file put in a configuration folder",
       [](const FontLookupCacheTest& t) { WriteBytes(fs::path(t.ConfDir()) / "99-mine.conf", "<fontconfig/>\n"); }},
      {"the user's own configuration made",
       [](const FontLookupCacheTest& t) {
         fs::create_directories(t.Home() / ".config" / "fontconfig");
         WriteBytes(t.Home() / ".config" / "fontconfig" / "fonts.conf", "<fontconfig/>\n");
       }},
      {"a configuration file removed", [](const FontLookupCacheTest& t) { fs::remove(t.Config()); }},
      {"the environment changed", [](const FontLookupCacheTest&) { ::setenv("FONTCONFIG_FILE", "/elsewhere.conf", 1); }},
  };
  // clang-format on
  for (const Change& change : changes) {
    // A round starts from a lookup shown to be recalled, so the refusal after it comes from the
    // change alone. Settle has to run before Remember, as moving the dates later would itself
    // alter what was read.
    fs::create_directories(Home() / ".config");
    Settle();
    Remember();
    ASSERT_TRUE(Recalled()) << change.what;
    change.make(*this);
    EXPECT_FALSE(Recalled()) << change.what;
    ::unsetenv("FONTCONFIG_FILE");
    // Undoes the round for the next one. The file left in conf.d does no harm, since the next
    // round remembers the folder with it.
    fs::remove_all(Home() / ".config");
    WriteBytes(Config(), "<fontconfig/>\n");
  }
}

TEST_F(FontLookupCacheTest, AMissingOrDamagedCacheIsNoLookup) {
  fs::create_directories(Home());
  EXPECT_FALSE(Recalled());  // none yet
  Remember();
  const std::string whole = ReadBytes(CacheFile());
  // An empty file, the first line alone, and half the bytes.
  for (const std::size_t cut : {std::size_t{0}, whole.find('\n') + 1, whole.size() / 2}) {
    WriteBytes(CacheFile(), whole.substr(0, cut));
    EXPECT_FALSE(Recalled()) << cut;
  }
  // A complete lookup followed by a line that says path but names none: one bad line voids the
  // whole.
  WriteBytes(CacheFile(), whole + "path\n");
  EXPECT_FALSE(Recalled());
  // The same bytes as at first are recalled again, so the refusals above were due to the damage
  // and not to a changed source.
  WriteBytes(CacheFile(), whole);
  EXPECT_TRUE(Recalled());
}

// A larger file than a lookup ever is is not read on, though what it starts with would do.
TEST_F(FontLookupCacheTest, ACacheFileLargerThanALookupIsNoLookup) {
  fs::create_directories(Home());
  Remember();
  const std::string whole = ReadBytes(CacheFile());
  const std::string paths = whole.substr(whole.find("path "));
  std::string large = whole;
  while (large.size() <= 64 * 1024) large += paths;
  // Takes off the last repeat, which leaves at most 64 KiB. With a whole of 200 bytes and paths of
  // 150, large would end at 65,600 bytes, over the limit of 65,536, and this one would hold
  // 65,450.
  WriteBytes(CacheFile(), large.substr(0, large.size() - paths.size()));
  EXPECT_TRUE(Recalled());
  WriteBytes(CacheFile(), large);
  EXPECT_FALSE(Recalled());
}

TEST_F(FontLookupCacheTest, WithoutAHomeNothingIsKept) {
  EXPECT_EQ(CacheFile(), "") << "a home that is not there";
  const ScopedEnv missingCache("XDG_CACHE_HOME", (dir.Path() / "no-cache").string());
  EXPECT_EQ(CacheFile(), "") << "a cache folder that is not there";
  const ScopedEnv noCache("XDG_CACHE_HOME", std::nullopt);
  const ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_EQ(CacheFile(), "");
  // Both calls must accept the empty path that CacheFile gives here: remembering passes quietly
  // and recalling finds no lookup.
  RememberFontLookup("", {"a", "b"}, {Config()});
  EXPECT_FALSE(RecallFontLookup("").has_value());
}

}  // namespace
}  // namespace gw::test
