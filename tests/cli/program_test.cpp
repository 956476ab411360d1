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

// The status and standard output of a run; with `redirect` " 2>&1 >/dev/null",
// its standard error instead.
ProgramRun RunProgram(const std::string& arguments, const std::string& redirect = " 2>/dev/null") {
  const std::string command = std::string(SKYVANE_EXECUTABLE) + " " + arguments + redirect;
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

TEST(Program, EveryCommandTakesOneOfZoneAndTz) {
  const char* const commands[] = {
      "night --shower PER --date 2026-08-12 --lat 50 --lon 10",
      "report --shower PER --date 2026-08-12 --lat 50 --lon 10 --out x.pdf",
      "season --shower PER --lat 50 --lon 10 --year 2026",
      "rates --shower PER --date 2026-08-12 --lat 50 --lon 10",
      "ephemeris --date 2026-08-12",
      "showers --date 2026-08-12",
  };
  for (const char* command : commands) {
    for (const char* clocks : {"--zone 1 --tz UTC", "--tz Europe/Berlin --zone=-5"}) {
      const ProgramRun run = RunProgram(std::string(command) + " " + clocks, " 2>&1 >/dev/null");
      EXPECT_EQ(run.status, 2) << command << " " << clocks;
      EXPECT_NE(run.out.find(": give either --zone or --tz, not both\n"), std::string::npos)
          << command << " " << clocks << ": " << run.out;
    }
  }
}
