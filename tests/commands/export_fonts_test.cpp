// The PDF export finds its font through fontconfig on every run: what one run kept of the
// lookup gives way to a teacher's own font configuration made since, and comes back after it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "commands/export_fixture.h"
#include "support/pdf_reader.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// A user's configuration under which fontconfig never offers DejaVu Sans.
const char* const WithoutDejaVu =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
    "<fontconfig><selectfont><rejectfont><glob>*/DejaVuSans*</glob></rejectfont></selectfont></fontconfig>\n";

class ExportFontsTest : public ExportFixture {
 protected:
  void SetUp() override { Save("SUMS.GWF", SumsState()); }
  ProgramRun Export(const std::string& output) {
    return RunExport({"sums", output}, "", {"HOME=" + home.string(), "XDG_CONFIG_HOME", "XDG_CACHE_HOME"});
  }
  const fs::path home = folder.Path() / "home";
  const fs::path userConfig = home / ".config" / "fontconfig" / "fonts.conf";
};

TEST_F(ExportFontsTest, ATeachersOwnConfigurationIsReadThoughALookupWasKept) {
  fs::create_directories(home);
  ASSERT_EQ(Export("first.pdf").status, 0);
  ASSERT_TRUE(fs::exists(home / ".cache" / "gridwise" / "font-lookup")) << "the lookup is kept";
  ASSERT_EQ(Export("second.pdf").status, 0);

  fs::create_directories(userConfig.parent_path());
  WriteBytes(userConfig, WithoutDejaVu);
  const ProgramRun refused = Export("third.pdf");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("The font DejaVu Sans is missing"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(folder.Path() / "third.pdf"));

  fs::remove(userConfig);
  EXPECT_EQ(Export("fourth.pdf").status, 0);
  EXPECT_EQ(Read("fourth.pdf").substr(0, 5), "%PDF-");
}

// The refusal is one line of its own, without the blanks the message has in Print's box.
TEST_F(ExportFontsTest, AMissingFontIsOneBareLine) {
  fs::create_directories(userConfig.parent_path());
  WriteBytes(userConfig, WithoutDejaVu);
  const ProgramRun refused = Export("sums.pdf");
  EXPECT_EQ(refused.status, 1);
  const std::string tail = ": The font DejaVu Sans is missing- install the package fonts-dejavu-core!\n";
  EXPECT_TRUE(refused.err.starts_with("gridwise: cannot make the pdf of ")) << refused.err;
  EXPECT_TRUE(refused.err.ends_with(tail)) << refused.err;
  EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
  EXPECT_EQ(refused.err.find("  "), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(folder.Path() / "sums.pdf"));
}

// The text of the first page of a PDF made, as pdftotext reads it.
std::string FirstPageText(const fs::path& pdf) { return PageText(ReadPdfWords(pdf), 1); }

// A kept lookup whose font files are gone is looked up afresh, and kept anew.
TEST_F(ExportFontsTest, AKeptLookupOfFontsThatAreGoneIsMadeAfresh) {
  fs::create_directories(home);
  ASSERT_EQ(Export("first.pdf").status, 0);
  const fs::path cache = home / ".cache" / "gridwise" / "font-lookup";
  std::string kept = ReadBytes(cache);
  const std::string fontFolder = "file=/usr/share/fonts/truetype/dejavu/";
  for (std::size_t at = kept.find(fontFolder); at != std::string::npos; at = kept.find(fontFolder, at))
    kept.replace(at, fontFolder.size(), "file=/nonexistent/");
  ASSERT_NE(kept, ReadBytes(cache)) << "the lookup names the fonts' files";
  WriteBytes(cache, kept);
  const ProgramRun run = Export("second.pdf");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(FirstPageText(folder.Path() / "second.pdf").find("Sums"), std::string::npos);
  EXPECT_EQ(ReadBytes(cache).find("/nonexistent/"), std::string::npos);
}

// A font file damaged after fontconfig listed it: the export fails with the missing font's
// line instead of a PDF without text.
TEST_F(ExportFontsTest, AFontFileThatDoesNotLoadIsAMissingFont) {
  const fs::path fonts = folder.Path() / "fonts";
  fs::create_directories(fonts);
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    fs::copy_file(fs::path("/usr/share/fonts/truetype/dejavu") / file, fonts / file);
  const fs::path config = folder.Path() / "fonts.conf";
  WriteBytes(config, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
                         fonts.string() + "</dir><cachedir>" + (folder.Path() / "fc-cache").string() +
                         "</cachedir></fontconfig>\n");
  const auto exportWith = [&](const std::string& output) {
    return RunExport({"sums", output}, "", {"HOME=" + home.string(), "FONTCONFIG_FILE=" + config.string()});
  };
  fs::create_directories(home);
  ASSERT_EQ(exportWith("whole.pdf").status, 0);
  fs::resize_file(fonts / "DejaVuSans.ttf", 2000);  // fontconfig's cache of the folder still lists it
  const ProgramRun run = exportWith("damaged.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.ends_with(": The font DejaVu Sans is missing- install the package fonts-dejavu-core!\n"))
      << run.err;
  EXPECT_FALSE(fs::exists(folder.Path() / "damaged.pdf"));
}

// What stands where the lookup is kept never holds an export; a home that is not there gets
// no folders.
TEST_F(ExportFontsTest, ACacheInAStrangeStateOnlyCostsTime) {
  const fs::path cache = home / ".cache" / "gridwise" / "font-lookup";
  fs::create_directories(cache.parent_path());
  ASSERT_EQ(::mkfifo(cache.c_str(), 0600), 0);
  ProgramRun run = Export("fifo.pdf");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(FirstPageText(folder.Path() / "fifo.pdf").find("Sums"), std::string::npos);
  fs::remove(cache);
  WriteBytes(cache, "");
  fs::resize_file(cache, std::uintmax_t{3} << 30);
  run = Export("large.pdf");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(fs::file_size(cache), 64u * 1024) << "the lookup is kept anew";
  const fs::path nowhere = folder.Path() / "nonexistent";
  run = RunExport({"sums", "nowhere.pdf"}, "", {"HOME=" + nowhere.string(), "XDG_CACHE_HOME"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(ExportFontsTest, ACacheThatCannotBeWrittenOnlyCostsTime) {
  fs::create_directories(home);
  WriteBytes(home / ".cache", "a file where the folder would be");
  const ProgramRun run = Export("sums.pdf");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read("sums.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace gw::test
