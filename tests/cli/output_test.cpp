// Checked output: stdout and files whose writing fails are failures.
#include "output.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    char name[] = "/tmp/skyvane-output-XXXXXX";
    path_ = ::mkdtemp(name) != nullptr ? name : "";
  }
  ~TemporaryFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

int EntriesIn(const std::string& folder) {
  int count = 0;
  std::FILE* list = popen(("ls -A '" + folder + "'").c_str(), "r");
  char line[512];
  while (list != nullptr && std::fgets(line, sizeof line, list) != nullptr) ++count;
  if (list != nullptr) pclose(list);
  return count;
}

TEST(ReplaceFile, WritesANewFileWithTheUmasksMode) {
  TemporaryFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const mode_t old = ::umask(027);
  const std::string path = folder.File("new.png");
  EXPECT_EQ(ReplaceFile(path, "abc"), "");
  ::umask(old);
  EXPECT_EQ(Contents(path), "abc");
  EXPECT_EQ(Mode(path), mode_t{0640});
  EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

TEST(ReplaceFile, AReplacedFileKeepsItsPermissions) {
  TemporaryFolder folder;
  for (const mode_t mode : {mode_t{0444}, mode_t{0600}, mode_t{0755}}) {
    const std::string path = folder.File("old.png");
    {
      std::ofstream(path) << "old contents";
    }
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(ReplaceFile(path, "new"), "");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Mode(path), mode) << std::oct << mode;
    ::chmod(path.c_str(), 0600);
  }
  EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

TEST(ReplaceFile, ALinkIsKeptAndItsFileReplaced) {
  TemporaryFolder folder;
  const std::string target = folder.File("target.png");
  const std::string link = folder.File("link.png");
  {
    std::ofstream(target) << "old";
  }
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(ReplaceFile(link, "new"), "");
  struct stat status {};
  ASSERT_EQ(::lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(Contents(target), "new");
}

TEST(ReplaceFile, FailuresGiveTheSystemsReasonAndLeaveNothing) {
  TemporaryFolder folder;
  ASSERT_EQ(::mkdir(folder.File("folder.png").c_str(), 0755), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {folder.File("missing/map.png"), "No such file or directory"},
      {folder.File("folder.png"), "Is a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceFile(c.path, "x"), c.reason) << c.path;
  EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

struct ShellRun {
  int status;
  std::string err;
};

// Runs a shell command line; returns its exit status and what it wrote to
// stderr.
ShellRun Shell(const std::string& line) {
  TemporaryFolder folder;
  const std::string errFile = folder.File("err");
  const int raw = std::system((line + " 2>'" + errFile + "'").c_str());
  return ShellRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(errFile)};
}

TEST(CheckedOutput, AFailedWriteOfStdoutIsAFailureWithTheReason) {
  const std::string program = SKYVANE_EXECUTABLE;
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"ephemeris --jd 2451545", "skyvane ephemeris: cannot write the output: "},
      {"ephemeris --help", "skyvane ephemeris: cannot write the output: "},
      {"map --help", "skyvane map: cannot write the help: "},
      {"--help", "skyvane: cannot write the help: "},
  };
  for (const auto& c : cases) {
    const ShellRun run = Shell(program + " " + c.arguments + " >/dev/full");
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_EQ(run.err, c.message + "No space left on device\n") << c.arguments;
  }
  const ShellRun good = Shell(program + " ephemeris --jd 2451545 >/dev/null");
  EXPECT_EQ(good.status, 0) << good.err;
}

}  // namespace
