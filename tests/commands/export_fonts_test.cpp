// The PDF export finds its font through fontconfig on every run: what one run kept of the
// lookup gives way to a teacher's own font configuration made since, and comes back after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/export_fixture.h"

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
    return RunExport({"sums", output}, "", {"HOME=" + home_.string(), "XDG_CONFIG_HOME", "XDG_CACHE_HOME"});
  }
  const fs::path home_ = folder_.Path() / "home";
  const fs::path userConfig_ = home_ / ".config" / "fontconfig" / "fonts.conf";
};

TEST_F(ExportFontsTest, ATeachersOwnConfigurationIsReadThoughALookupWasKept) {
  fs::create_directories(home_);
  ASSERT_EQ(Export("first.pdf").Status, 0);
  ASSERT_TRUE(fs::exists(home_ / ".cache" / "gridwise" / "font-lookup")) << "the lookup is kept";
  ASSERT_EQ(Export("second.pdf").Status, 0);

  fs::create_directories(userConfig_.parent_path());
  WriteBytes(userConfig_, WithoutDejaVu);
  const ProgramRun refused = Export("third.pdf");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("The font DejaVu Sans is missing"), std::string::npos) << refused.Err;
  EXPECT_FALSE(fs::exists(folder_.Path() / "third.pdf"));

  fs::remove(userConfig_);
  EXPECT_EQ(Export("fourth.pdf").Status, 0);
  EXPECT_EQ(Read("fourth.pdf").substr(0, 5), "%PDF-");
}

// The refusal is one line of its own, without the blanks the message has in Print's box.
TEST_F(ExportFontsTest, AMissingFontIsOneBareLine) {
  fs::create_directories(userConfig_.parent_path());
  WriteBytes(userConfig_, WithoutDejaVu);
  const ProgramRun refused = Export("sums.pdf");
  EXPECT_EQ(refused.Status, 1);
  const std::string tail = ": The font DejaVu Sans is missing- install the package fonts-dejavu-core!\n";
  EXPECT_TRUE(refused.Err.starts_with("gridwise: cannot make the pdf of ")) << refused.Err;
  EXPECT_TRUE(refused.Err.ends_with(tail)) << refused.Err;
  EXPECT_EQ(refused.Err.find('\n'), refused.Err.size() - 1) << refused.Err;
  EXPECT_EQ(refused.Err.find("  "), std::string::npos) << refused.Err;
  EXPECT_FALSE(fs::exists(folder_.Path() / "sums.pdf"));
}

TEST_F(ExportFontsTest, ACacheThatCannotBeWrittenOnlyCostsTime) {
  fs::create_directories(home_);
  WriteBytes(home_ / ".cache", "a file where the folder would be");
  const ProgramRun run = Export("sums.pdf");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(Read("sums.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace gw::test
