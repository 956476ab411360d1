// The executable's own options, run as a process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  int status;
  std::string out;
};

ProgramRun RunProgram(const std::string& arguments) {
  const std::string command = std::string(SKYVANE_EXECUTABLE) + " " + arguments + " 2>/dev/null";
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return {-1, ""};
  ProgramRun run{-1, ""};
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) run.out += buffer;
  const int status = pclose(p);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

TEST(Program, VersionIsTheProjectsVersion) {
  const ProgramRun version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "skyvane " SKYVANE_PROJECT_VERSION "\n");

  const ProgramRun help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;

  const ProgramRun unknown = RunProgram("--verison");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
}

}  // namespace
