// The game's file primitives: a read refuses anything but a regular file within its cap before
// allocating, a failing write is logged once until a write succeeds again, and the temporary
// files of killed writers go while a live writer's stay.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/files/ReadFileCapped.h"
#include "platform/prefs/AtomicFile.h"
#include "support/WorldFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
using FilesTest = testing_support::WorldTest;

TEST_F(FilesTest, AFileIsReadOnlyWhenItIsARegularFileWithinItsCap) {
  fs::create_directories(dataDir_);
  const fs::path small = dataDir_ / "small", sparse = dataDir_ / "sparse", fifo = dataDir_ / "fifo";
  std::ofstream(small) << "0123456789";
  std::ofstream(sparse).close();
  fs::resize_file(sparse, 3ull << 30);  // 3 GB on disk in name only: never read, never allocated
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  using Status = CappedRead::Status;
  struct Case {
    std::string path;
    std::size_t cap;
    Status status;
    const char* why;
  };
  const Case cases[] = {
      {small.string(), 10, Status::Read, ""},
      {small.string(), 9, Status::TooLarge, "larger than 9 bytes"},
      {sparse.string(), 1024 * 1024, Status::TooLarge, "larger than 1 MiB"},
      {(dataDir_ / "absent").string(), 10, Status::Missing, "missing"},
      {(small / "below").string(), 10, Status::Missing, "missing"},
      {dataDir_.string(), 10, Status::NotRegular, "not a regular file"},
      {fifo.string(), 10, Status::NotRegular, "not a regular file"},  // and opening it does not wait
      {"/dev/zero", 4 * 1024 * 1024, Status::NotRegular, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const CappedRead read = ReadFileCapped(c.path, c.cap);
    EXPECT_EQ(read.status, c.status);
    EXPECT_NE(read.why.find(c.why), std::string::npos) << read.why;
    if (c.status == Status::Read) {
      EXPECT_EQ(read.bytes, "0123456789");
    }
  }
  // A file that says it is empty and is not (the kernel's files) is read to its end, within the cap.
  EXPECT_TRUE(ReadFileCapped("/proc/self/status", 1024 * 1024).ok());
  EXPECT_EQ(ReadFileCapped("/proc/self/status", 16).status, Status::TooLarge);
}

TEST_F(FilesTest, AFailingWriteIsLoggedOnceUntilAWriteOfTheFileSucceeds) {
  fs::create_directories(dataDir_);
  const std::string file = (dataDir_ / "savedgame.bin").string();
  LogCapture log;
  auto failWith = [&](const char* how) {
    fs::remove_all(TempPathFor(file));
    if (std::string(how) == "no temporary file") fs::create_directory(TempPathFor(file));
    if (std::string(how) == "no target") fs::create_directories(fs::path(file) / "x");
  };
  // Each step that fails fails differently; still the file is named once.
  for (const char* how : {"no temporary file", "no target", "no temporary file"}) {
    failWith(how);
    EXPECT_FALSE(SaveFile(file, "step", "saved game"));
  }
  EXPECT_EQ(log.Count("saved game not saved"), 1) << log.Lines().back().text;
  fs::remove_all(TempPathFor(file));
  fs::remove_all(file);
  EXPECT_TRUE(SaveFile(file, "step", "saved game"));
  EXPECT_TRUE(SaveFile(file, "step", "saved game"));
  failWith("no temporary file");
  EXPECT_FALSE(SaveFile(file, "step", "saved game"));
  EXPECT_FALSE(SaveFile(file, "step", "saved game"));
  EXPECT_EQ(log.Count("saved game not saved"), 2) << "a new failure after a success is said again";
  fs::remove_all(TempPathFor(file));

  // While another copy holds the folder nothing is written and nothing more is said.
  RefuseWrites("another copy of the game is using the data folder");
  EXPECT_FALSE(SaveFile(file, "other", "saved game"));
  RefuseWrites(std::nullopt);
  EXPECT_EQ(log.Count("saved game not saved"), 2);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "step");
}

TEST_F(FilesTest, OnlyTheTemporaryFilesOfWritersThatAreGoneAreRemoved) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  fs::create_directories(dataDir_ / "DB" / "deeper");
  const std::string dead = ".tmp" + std::to_string(gone);
  struct Case {
    fs::path file;
    bool stays;
  };
  const Case cases[] = {
      {dataDir_ / ("prefs.json" + dead), false},
      {dataDir_ / "DB" / ("A.table" + dead), false},
      {dataDir_ / ("prefs.json.tmp" + std::to_string(::getpid())), true},   // this writer
      {dataDir_ / ("prefs.json.tmp" + std::to_string(::getppid())), true},  // a writer still running
      {dataDir_ / ("prefs.json.tmp" + std::to_string(gone) + "x"), true},
      {dataDir_ / dead, true},                                  // no file name before the mark
      {dataDir_ / "DB" / "deeper" / ("A.table" + dead), true},  // only one folder down
  };
  for (const Case& c : cases) std::ofstream(c.file) << "part";
  EXPECT_EQ(RemoveStaleTempFilesIn(dataDir_.string()), 2);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), c.stays) << c.file;
}

}  // namespace
