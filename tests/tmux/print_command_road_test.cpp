// The printer beyond a plain file, in the real program: a print command that hangs is shown,
// ended with Esc and told; a serial printer (a pty stands in for it) gets the bytes exactly.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "screens/console/boxes.h"
#include "support/processes.h"
#include "support/temp_directory.h"
#include "tmux/rescue_steps.h"

namespace gw::test {
namespace {

using PrintCommandRoadTest = RescueRoadTest;

// Item 7, then the two questions answered.
void Print(TmuxSession& s, const std::string& blank, const std::string& solution) {
  Choose(s, PrintItem);
  ASSERT_TRUE(s.WaitFor("Do you want to print the crossnumber blank?"));
  s.Type(blank);
  ASSERT_TRUE(s.WaitFor("Do you want to print the crossnumber solution?"));
  s.Type(solution);
}

TEST_F(PrintCommandRoadTest, AHangingCommandIsShownAndEscEndsIt) {
  TmuxSession s(InFolder().WithEnv("GRIDWISE_PRINTER", "|echo $$ > child.pid; exec sleep 30"));
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  ASSERT_NO_FATAL_FAILURE(Print(s, "N", "Y"));
  ASSERT_TRUE(s.WaitForRow(12, "Printing..."));
  // In a frame of the screen's colours in the middle, the text yellow.
  const std::string row = s.Row(12);
  ASSERT_NE(row.find("║ Printing... ║"), std::string::npos) << s.Screen();
  EXPECT_EQ(ScreenColumn(row, row.find("║ Printing... ║")), 33);
  EXPECT_EQ(s.CharAt(11, 33), "╔");
  EXPECT_EQ(s.CharAt(13, 47), "╝");
  EXPECT_EQ(s.ColourAt(12, 35), (CellColours{Yellow, Blue}));
  EXPECT_EQ(s.ColourAt(12, 33), (CellColours{LightGrey, Blue}));
  s.Type("x");  // only Esc ends it
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(s.WaitForRow(12, "Printing...", std::chrono::milliseconds(0)));
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitFor("The print command has been ended with Esc!"));
  EXPECT_EQ(s.ColourAt(12, 40), (CellColours{White, Red}));
  const int child = std::atoi(ReadBytes(dir / "child.pid").c_str());
  ASSERT_GT(child, 0);
  EXPECT_TRUE(ProcessGone(child));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

// A pty's slave stands in for a serial printer: a terminal device that would turn each
// CR LF into CR CR LF in its normal output mode.
class Pty {
 public:
  Pty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) name_ = ::ptsname(master_);
  }
  ~Pty() {
    if (master_ >= 0) ::close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  const std::string& Name() const { return name_; }
  // What arrived until nothing more comes for a moment.
  std::string Received() {
    std::string bytes;
    pollfd fd{master_, POLLIN, 0};
    while (::poll(&fd, 1, 300) > 0) {
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

 private:
  int master_ = -1;
  std::string name_;
};

TEST_F(PrintCommandRoadTest, ASerialPrinterGetsTheBytesExactly) {
  Pty printer;
  ASSERT_FALSE(printer.Name().empty());
  TmuxSession s(InFolder().WithEnv("GRIDWISE_PRINTER", printer.Name()));
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  ASSERT_NO_FATAL_FAILURE(Print(s, "N", "Y"));
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  EXPECT_EQ(printer.Received(),
            " Solution for: Sums\r\n \r\n    1 2 3     \r\n        4     \r\n        5     \r\n\f\r\n");
}

}  // namespace
}  // namespace gw::test
