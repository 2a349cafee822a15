// The program refuses to start, with one message naming the archive, when a package archive is
// missing or broken; with all four it starts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct RunResult {
  int status;
  std::string err;
};

RunResult RunProgram(const fs::path& packageDir, const fs::path& work) {
  const std::string err = (work / "stderr.txt").string();
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + SKEWERS_EXECUTABLE +
                              "' --headless --scene Gallery --package-dir '" + packageDir.string() + "' --data-dir '" +
                              (work / "data").string() + "' > /dev/null 2> '" + err + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}
}  // namespace

TEST(StartupArchiveCheckTest, AMissingOrBrokenArchiveStopsStartUpNamingIt) {
  const fs::path work = fs::temp_directory_path() / ("skewers-startup-" + std::to_string(::getpid()));
  const fs::path package = work / "package";
  fs::remove_all(work);
  fs::create_directories(package);
  auto fill = [&] {
    for (const char* name : {"font", "gameatlas", "sound", "mainqx03"})
      fs::copy_file(SKEWERS_FIXTURE_ARCHIVE, package / name, fs::copy_options::overwrite_existing);
  };

  fill();
  EXPECT_EQ(RunProgram(package, work).status, 0);

  struct Case {
    const char* archive;
    bool broken;  // false: missing
    const char* says;
  };
  for (const Case& c : {Case{"gameatlas", false, "archive gameatlas is missing"},
                        Case{"sound", true, "archive sound cannot be read"},
                        Case{"mainqx03", true, "archive mainqx03 cannot be read"}}) {
    fill();
    if (c.broken) {
      // A truncated zip: the start of a real one, without its directory.
      fs::resize_file(package / c.archive, 30);
    } else {
      fs::remove(package / c.archive);
    }
    const RunResult result = RunProgram(package, work);
    EXPECT_EQ(result.status, 3) << c.archive << ": " << result.err;
    EXPECT_NE(result.err.find("skewers: cannot start: " + std::string(c.says)), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one clear line: " << result.err;
  }
  fs::remove_all(work);
}
