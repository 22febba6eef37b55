/*
 * Checks the screen that hands a command to the system's interpreter and comes back to the menu.
 * RunShell sends scripted keys through the command, with COMSPEC pointing at a small recording
 * script, at the real shell or at something that cannot start. What the interpreter was given is
 * read back from the files it leaves in the temporary folder. The fake terminal's suspend and
 * resume counts show whether the screen was handed over and taken back. The last tests call the
 * runner's own functions without the screen.
 */
#include "screens/files/system_shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "base/toolkit/utilities.h"
#include "engines/interpreter/command_runner.h"
#include "screens/console/boxes.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "support/scoped_env.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

class SystemShellTest : public ScreenTest {
 protected:
  TempDirectory dir;

  // An interpreter that writes its arguments, one a line, to args.txt.
  std::string Recorder() {
    // With no arguments, the shell's printf still prints its format once, so an interpreter
    // started bare leaves a single line end in args.txt. Each run overwrites the file, so it tells
    // of the latest run alone.
    const std::string path = (dir.Path() / "recorder").string();
    WriteBytes(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  void RunShell() {
    // The choice starts on the files item, so finding LoadItem afterwards proves that the command
    // moved it.
    session.menu.choice = FilesCode;
    RunCommand(session, FilesCode);
  }
};

TEST_F(SystemShellTest, ExitInAnyCaseReturnsAtOnce) {
  ScopedEnv comspec("COMSPEC", Recorder());
  for (const char* reply : {"exit", "Exit", "EXIT"}) {
    SCOPED_TRACE(reply);
    Keys(Line(reply));
    RunShell();
    EXPECT_EQ(Row(2), CentreText("Operating System Commands for File Management", 80));
    EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
    EXPECT_EQ(TrimRight(Row(5)), "Press <ENTER> for operating system, with example commands");
    EXPECT_EQ(TrimRight(Row(7)), "or type  EXIT <ENTER>  to return to Gridwise:");
    EXPECT_TRUE(Colours(1, 80, 7, LightGrey, Blue));
    EXPECT_EQ(TrimRight(Row(9)), reply);
    EXPECT_EQ(Row(11), std::string(80, ' '));  // no example lines
    EXPECT_TRUE(CursorVisible());
    EXPECT_EQ(Terminal().Suspends(), 0);
    EXPECT_EQ(session.menu.choice, LoadItem);
  }
  // The recorder would have made this file, so its absence shows that no reply in the loop reached
  // the interpreter.
  EXPECT_FALSE(std::filesystem::exists("args.txt"));
}

TEST_F(SystemShellTest, ReturnAloneStartsTheInterpreterBelowTheExamples) {
  ScopedEnv comspec("COMSPEC", Recorder());
  Keys(Return);
  RunShell();
  EXPECT_EQ(ReadBytes("args.txt"), "\n");               // no arguments: its own prompt
  EXPECT_TRUE(Terminal().NormalScreenWaits().empty());  // its output was read there already
  EXPECT_EQ(TrimRight(Row(11)), "Example commands:");
  EXPECT_EQ(Row(13), " to list the files in this directory type: ls            <ENTER> (or <RETURN>)  ");
  EXPECT_EQ(TrimRight(Row(14)), " to list all the crosswords............... ls *.GWF      <ENTER>");
  EXPECT_EQ(TrimRight(Row(15)), " to delete the file music.gwf............. rm MUSIC.GWF  <ENTER>");
  // Checks the columns of the examples: a blank in 43, the command from 44 and <ENTER> from 58.
  for (int y = 13; y <= 15; ++y) {
    EXPECT_NE(Ch(44, y), ' ');
    EXPECT_EQ(Ch(43, y), ' ');
    EXPECT_EQ(Text(58, y, 7), "<ENTER>");
  }
  EXPECT_EQ(Row(16), std::string(80, ' '));
  EXPECT_EQ(Terminal().Suspends(), 1);
  EXPECT_EQ(Terminal().Resumes(), 1);
  EXPECT_FALSE(CursorVisible());
  EXPECT_EQ(session.menu.choice, LoadItem);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(SystemShellTest, TheTerminalShowsTheScreenDownToTheExamples) {
  ScopedEnv comspec("COMSPEC", Recorder());
  // \x82 is é in code page 437; the screen keeps that byte, while the interpreter must get it as
  // UTF-8, C3 A9. The k answers the wait for a key after the command.
  Keys(Line("\x82t\x82") + Type("k"));
  RunShell();
  const std::vector<std::string>& rows = Terminal().NormalScreen();
  // The vector counts from 0 and the screen from 1, so rows[8] is screen row 9, where the reply
  // stands.
  ASSERT_EQ(rows.size(), 16u);  // the interpreter goes on at row 17
  EXPECT_EQ(rows[1], TrimRight(CentreText("Operating System Commands for File Management", 80)));
  EXPECT_EQ(rows[8], "\x82t\x82");  // the reply, as the screen holds it
  EXPECT_EQ(rows[14], " to delete the file music.gwf............. rm MUSIC.GWF  <ENTER>");
  EXPECT_EQ(rows[15], "");
  EXPECT_EQ(ReadBytes("args.txt"), "-c\n\xC3\xA9t\xC3\xA9\n");
}

TEST_F(SystemShellTest, AReplyRunsAsOneCommandAndItsOutputStaysUntilAKey) {
  ScopedEnv comspec("COMSPEC", "/bin/sh");
  // F2 serves as the key that ends the wait, and KeysLeft then shows that it was taken whole. The
  // exit status 3 must not bring up a message.
  Keys(Line("echo made > made.txt; exit 3") + Fn(2));
  RunShell();
  EXPECT_EQ(ReadBytes("made.txt"), "made\n");
  EXPECT_EQ(Terminal().NormalScreenWaits(), std::vector<std::string>{"Press any key to return to Gridwise..."});
  EXPECT_EQ(Row(17), std::string(80, ' '));  // no message, whatever the exit status
  EXPECT_EQ(Terminal().Resumes(), 1);
  EXPECT_EQ(session.menu.choice, LoadItem);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(SystemShellTest, TheCommandLineIsCutAndExitWithABlankIsACommand) {
  ScopedEnv comspec("COMSPEC", Recorder());
  const std::string reply = std::string(70, 'a') + "bcdefghij";  // 79 characters
  // The reply is cut to 76 characters, the 70 a's and "bcdefg". The added Return is the key
  // awaited once the command has run.
  Keys(Line(reply) + Return);
  RunShell();
  EXPECT_EQ(ReadBytes("args.txt"), "-c\n" + reply.substr(0, 76) + "\n");
  Keys(Line(" EXIT") + Return);
  RunShell();
  EXPECT_EQ(ReadBytes("args.txt"), "-c\n EXIT\n");
}

TEST_F(SystemShellTest, TheInterpreterComesFromComspecThenShell) {
  {
    // Each block has its own variables, put back at its end, so no case sees those of the one
    // before. The second block shows that an empty COMSPEC counts as unset.
    ScopedEnv comspec("COMSPEC", "/bin/one");
    ScopedEnv shell("SHELL", "/bin/two");
    EXPECT_EQ(InterpreterPath(), "/bin/one");
  }
  {
    ScopedEnv comspec("COMSPEC", "");
    ScopedEnv shell("SHELL", "/bin/two");
    EXPECT_EQ(InterpreterPath(), "/bin/two");
  }
  {
    ScopedEnv comspec("COMSPEC", std::nullopt);
    ScopedEnv shell("SHELL", std::nullopt);
    EXPECT_EQ(InterpreterPath(), "/bin/sh");
  }
}

TEST_F(SystemShellTest, AnInterpreterThatCannotStartIsToldAndAWholeKeyWaitedFor) {
  WriteBytes("plain", "not a program");  // there, but not executable
  // Covers both ways to fail: a path that does not exist, and a file that exists but may not be
  // run.
  for (const std::string& program : {std::string("/no/such/shell"), (dir.Path() / "plain").string()}) {
    SCOPED_TRACE(program);
    ScopedEnv comspec("COMSPEC", program);
    Keys(Return + Fn(2));
    RunShell();
    EXPECT_EQ(TrimRight(Row(17)), "Could not execute COMMAND.COM!  Press any key...");
    EXPECT_EQ(KeysLeft(), 0u);
    // If part of F2 were still waiting, it would be read before this z.
    Keys(Type("z"));
    EXPECT_EQ(ReadKey(), 'z');  // nothing of F2 was left over
    // The counts run on through both rounds of the loop, so they are compared with each other and
    // not with a fixed number.
    EXPECT_EQ(Terminal().Resumes(), Terminal().Suspends());
    EXPECT_FALSE(CursorVisible());
    EXPECT_EQ(session.menu.choice, LoadItem);
  }
}

TEST_F(SystemShellTest, StartFailuresAreToldAsMemoryOrAnythingElse) {
  // EAGAIN is what fork gives when no further process can be made, so it is told like a lack of
  // memory.
  EXPECT_EQ(StartFailure(ENOMEM), RunResult::NoMemory);
  EXPECT_EQ(StartFailure(EAGAIN), RunResult::NoMemory);
  EXPECT_EQ(StartFailure(ENOENT), RunResult::CannotExecute);
  EXPECT_EQ(StartFailure(EACCES), RunResult::CannotExecute);
  EXPECT_EQ(StartFailure(ENOEXEC), RunResult::CannotExecute);
}

TEST_F(SystemShellTest, TheProgramIgnoresInterruptsWhileTheChildGetsThem) {
  struct sigaction before {};
  ::sigaction(SIGINT, nullptr, &before);
  // Were SIGINT not ignored here, the first kill would end this test program.
  const std::string script = "kill -INT $PPID; kill -QUIT $PPID; kill -INT $$; echo survived > child.txt";
  // $PPID is this test program and $$ the shell. The first two kills must leave the parent
  // running, and the third must end the shell before its echo, so a missing child.txt shows that
  // the child did not inherit the ignored signal. A child ended by a signal still counts as Ran.
  EXPECT_EQ(RunInterpreter("/bin/sh", script), RunResult::Ran);
  EXPECT_FALSE(std::filesystem::exists("child.txt"));
  struct sigaction after {};
  ::sigaction(SIGINT, nullptr, &after);
  // The parent's own handling of SIGINT must be back once the child is done.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace gw::test
