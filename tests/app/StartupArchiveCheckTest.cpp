// The program refuses to start, with one message naming the archive (and the file inside it),
// when a package archive is missing or broken or lacks a file the game reads; with the whole
// package it starts, wherever the package folder is.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunResult RunProgram(const fs::path& packageDir, const fs::path& work, const std::string& script = "") {
  const fs::path out = work / "stdout.txt", err = work / "stderr.txt", commands = work / "script.txt";
  std::ofstream(commands) << script;
  const std::string command =
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + Quoted(SKEWERS_EXECUTABLE) + " --headless" +
      (script.empty() ? " --scene Gallery" : " --script " + Quoted(commands.string())) + " --package-dir " +
      Quoted(packageDir.string()) + " --data-dir " + Quoted((work / "data").string()) + " > " + Quoted(out.string()) +
      " 2> " + Quoted(err.string());
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
}

// Runs `zip OPTION ARCHIVE FILES` in `cwd` on an archive (through a copy: zip wants an extension).
void Zip(const fs::path& archive, const std::string& option, const std::string& files, const fs::path& cwd) {
  const fs::path copy = archive.string() + ".zip";
  fs::rename(archive, copy);
  const std::string command =
      "cd " + Quoted(cwd.string()) + " && zip -q " + option + " " + Quoted(copy.string()) + " " + files;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  fs::rename(copy, archive);
}

class StartupArchiveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("skewers-startup-" + std::to_string(::getpid()));
    package_ = work_ / "package";
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }
  void Fill(const fs::path& package) {
    fs::remove_all(package);
    fs::copy(SKEWERS_PACKAGE_DIR, package, fs::copy_options::recursive);
  }
  fs::path work_, package_;
};

TEST_F(StartupArchiveCheckTest, AMissingOrBrokenArchiveOrFileStopsStartUpNamingIt) {
  Fill(package_);
  EXPECT_EQ(RunProgram(package_, work_).status, 0);

  const fs::path loose = work_ / "loose";  // files to put into an archive
  auto without = [&](const std::string& entry) {
    return [&, entry](const fs::path& archive) { Zip(archive, "-d", entry, loose); };
  };
  struct Case {
    const char* archive;
    std::function<void(const fs::path&)> breakIt;
    const char* says;
  };
  const Case cases[] = {
      {"gameatlas", [](const fs::path& a) { fs::remove(a); }, "archive gameatlas is missing"},
      // A truncated zip: the start of a real one, without its directory.
      {"sound", [](const fs::path& a) { fs::resize_file(a, 30); }, "archive sound cannot be read"},
      {"mainqx03", [](const fs::path& a) { fs::resize_file(a, 30); }, "archive mainqx03 cannot be read"},
      // Archives that open but lack, or hold a broken copy of, a file the game reads.
      {"gameatlas", without("atlases/UIAtlas.png"), "archive gameatlas has no atlases/UIAtlas.png"},
      {"sound", without("audio/cmp.wav"), "archive sound has no audio/cmp.wav"},
      {"font", without("manifest.json"), "archive font has no manifest.json"},
      {"sound",
       [&](const fs::path& a) {
         fs::create_directories(loose / "audio");
         std::ofstream(loose / "audio/click.wav") << "RIFF....";
         Zip(a, "", "audio/click.wav", loose);
       },
       "archive sound: clip click is not a readable WAV file"},
      // A manifest that names another archive: an archive swapped for another, or renamed.
      {"sound",
       [&](const fs::path& a) {
         std::ofstream(loose / "manifest.json") << R"({"archive": "gameatlas", "entries": []})";
         Zip(a, "", "manifest.json", loose);
       },
       "archive sound: manifest.json is the manifest of archive gameatlas"},
      // The real frame table with its frames taken out.
      {"gameatlas",
       [&](const fs::path& a) {
         const std::string unzip =
             "unzip -q -o -d " + Quoted(loose.string()) + " " + Quoted(a.string()) + " atlases/UIAtlas.json";
         ASSERT_EQ(std::system(unzip.c_str()), 0) << unzip;
         auto table = nlohmann::json::parse(ReadText(loose / "atlases/UIAtlas.json"));
         table["frames"] = nlohmann::json::object();
         std::ofstream(loose / "atlases/UIAtlas.json") << table.dump();
         Zip(a, "", "atlases/UIAtlas.json", loose);
       },
       "archive gameatlas: atlas UIAtlas: frame table has no frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Fill(package_);
    fs::remove_all(loose);
    fs::create_directories(loose);
    c.breakIt(package_ / c.archive);
    const RunResult result = RunProgram(package_, work_);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.err.find("skewers: cannot start: " + std::string(c.says)), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one clear line: " << result.err;
  }
}

TEST_F(StartupArchiveCheckTest, APackageFolderWithABlankOrNonAsciiNameLoadsEveryArchive) {
  for (const char* folder : {"my games", "游戏 包"}) {
    SCOPED_TRACE(folder);
    const fs::path package = work_ / folder;
    Fill(package);
    const RunResult result = RunProgram(package, work_, "wait 8\nstate\nquit\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(R"("archives":["font","gameatlas","sound","mainqx03"])"), std::string::npos)
        << result.err;
    EXPECT_NE(result.out.find(R"("scene":"MainQX03")"), std::string::npos);
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
  }
}

}  // namespace
