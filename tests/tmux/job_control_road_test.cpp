// F6 under a shell with job control, as a user runs the program: the command stopped with
// Ctrl+Z and taken up again with fg goes on in its own normal terminal mode, and the program
// is fully usable afterwards.
#include <cstdlib>
#include <string>

#include "base/toolkit/version.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

class JobControlRoadTest : public TmuxTest {};

TEST_F(JobControlRoadTest, ACommandStoppedAndContinuedGoesOnAndTheProgramAfterIt) {
  const char* binary = std::getenv("GRIDWISE_BINARY");
  ASSERT_NE(binary, nullptr);
  TmuxSession s(TmuxOptions()
                    .Running("/bin/bash")
                    .WithArgs({"--norc", "--noprofile", "-i"})
                    .WithEnv("PS1", "outer$ ")
                    .WithEnv("COMSPEC", "/bin/sh"));
  ASSERT_TRUE(s.WaitFor("outer$ "));
  s.Type(binary);
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));
  s.Press({"F6"});
  ASSERT_TRUE(s.WaitForRow(7, "or type  EXIT <ENTER>  to return to Gridwise: "));
  s.Type("cat");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(15, "rm MUSIC.GWF"));
  s.Type("one");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(18, "one"));  // typed, echoed in the normal mode, then cat's copy
  s.Press({"C-z"});
  ASSERT_TRUE(s.WaitFor("Stopped"));
  ASSERT_TRUE(s.WaitFor("outer$ "));
  s.Type("fg");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitFor(binary + std::string("\n")));
  s.Type("two");
  s.Press({"Enter"});
  // The line as cat has it: it reads the terminal, in its normal mode, once continued.
  ASSERT_TRUE(s.WaitUntil([&] {
    const std::string screen = s.Screen();
    const auto typed = screen.find("two\n");
    return typed != std::string::npos && screen.find("two\n", typed + 1) != std::string::npos;
  }));
  s.Press({"C-d"});
  ASSERT_TRUE(s.WaitFor("Press any key to return to Gridwise..."));
  s.Press({"x"});
  ASSERT_TRUE(WaitForMenuOn(s, LoadItem));
  s.Press({"Down"});
  EXPECT_TRUE(MenuOn(s, RefitItem));
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitFor("   Are you really sure that you want to QUIT?   "));
  s.Type("Y");
  ASSERT_TRUE(s.WaitFor("Gridwise " GRIDWISE_VERSION));
  ASSERT_TRUE(s.WaitFor("outer$ "));
}

}  // namespace
}  // namespace gw::test
