/*
 * Exercises the engine's file layer: path building, whole-file and line access, folder search,
 * deletion, hashing, scrambling and image loading. Most tests plant a file with the fixture's raw
 * helpers and read it through FileManage, or write through FileManage and inspect the raw bytes.
 * How a failure shows depends on the call: an empty result, a captured log line or an exception,
 * and the tests pin which one it is.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "EngineTestSupport.h"
#include "engine/io/FileManage.h"

namespace enginetest {
namespace {
using engine::Bytes;
using engine::FileManage;
using DT = FileManage::DirectoryType;
using Rules = FileManage::PathRules;
namespace fs = std::filesystem;

class FileManageTest : public EngineTest {};

TEST_F(FileManageTest, PathFormatFollowsTheFolderRulesOfEachPlatform) {
  const std::string data = Path("data");
  const std::string package = Path("package");
  // Drops the last character of DataPath, because the expected paths below supply the slash
  // themselves.
  const std::string exe = platform::System::DataPath().substr(0, platform::System::DataPath().size() - 1);
  struct Case {
    Rules rules;
    DT type;
    std::string relative;
    std::string expected;
  };
  // Each row pins the folder that rules and type select together, and whether a blank becomes %20.
  // A leading slash is not merged, so "/font" gives "//font". UNKNOWN and the undeclared value 7
  // return the text untouched.
  const Case cases[] = {
      {Rules::Phone, DT::ASSETS, "DB/a b", data + "/DB/a%20b"},
      {Rules::Desktop, DT::ASSETS, "DB/a b", data + "/DB/a b"},
      {Rules::WebBrowser, DT::ASSETS, "a b", exe + "/a b"},
      {Rules::Phone, DT::RESOURCES, "x y", data + "/Resources/x%20y"},
      {Rules::WebBrowser, DT::RESOURCES, "x y", data + "/Resources/x%20y"},
      {Rules::Desktop, DT::RESOURCES, "x y", exe + "/Resources/x y"},
      {Rules::Desktop, DT::STREAMING, "font pack", package + "/font%20pack"},
      {Rules::Phone, DT::STREAMING, "/font", package + "//font"},
      {Rules::Phone, DT::UNKNOWN, "keep me/as is", "keep me/as is"},
      {Rules::Desktop, static_cast<DT>(7), "keep me", "keep me"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileManage::PathFormat(c.relative, c.type, c.rules), c.expected) << c.relative;
  EXPECT_EQ(FileManage::PathFormat("font pack", DT::STREAMING), package + "/font%20pack");
}

TEST_F(FileManageTest, WritesAppendsAndReadsWholeFiles) {
  // Neither folder exists yet, so the write has to create both.
  FileManage::WriteAllBytes("deep/er/bytes.bin", B({1, 2, 0, 255}), DT::ASSETS);
  EXPECT_EQ(FileManage::ReadBytes("deep/er/bytes.bin", DT::ASSETS), B({1, 2, 0, 255}));
  FileManage::AppendAllBytes("deep/er/bytes.bin", B({7}), DT::ASSETS);
  EXPECT_EQ(FileManage::ReadBytes("deep/er/bytes.bin", DT::ASSETS), B({1, 2, 0, 255, 7}));

  FileManage::WriteString("t/text.txt", "烤串", DT::ASSETS);
  FileManage::AppendAllText("t/text.txt", " ok", DT::ASSETS);
  EXPECT_EQ(ReadRaw(DataFile("t/text.txt")), "烤串 ok");  // no byte-order mark
  EXPECT_EQ(FileManage::ReadString("t/text.txt", DT::ASSETS), "烤串 ok");
  FileManage::WriteString("t/text.txt", "new", DT::ASSETS);
  // UNKNOWN leaves the path as given, so a full path reaches the same file as the relative one
  // did.
  EXPECT_EQ(FileManage::ReadString(DataFile("t/text.txt"), DT::UNKNOWN), "new");

  // A missing file is an ordinary answer here and logs nothing. Only ReadBytes tells it from an
  // empty file; the text readers give an empty result.
  EXPECT_EQ(FileManage::ReadBytes("missing", DT::ASSETS), std::nullopt);
  EXPECT_EQ(FileManage::ReadString("missing", DT::ASSETS), "");
  EXPECT_TRUE(FileManage::ReadLines("missing", DT::ASSETS).empty());
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(FileManageTest, ReadLinesSplitsEveryTerminatorAndHonoursByteOrderMarks) {
  // The pair \r\n counts as one terminator, so the single empty line comes from the doubled \n.
  // The last line needs no terminator.
  WriteRaw(DataFile("lines.txt"), "a\nb\r\nc\rd\n\ne");
  EXPECT_EQ(FileManage::ReadLines("lines.txt", DT::ASSETS), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  // The explicit length is needed because the text contains zero bytes, which would end a plain C
  // string. FF FE marks little-endian UTF-16, so the bytes 32 6C form U+6C32.
  WriteRaw(DataFile("utf16.txt"), std::string("\xFF\xFE"
                                              "A\0\x32\x6C\n\0z\0",
                                              10));
  EXPECT_EQ(FileManage::ReadLines("utf16.txt", DT::ASSETS), (std::vector<std::string>{"A氲", "z"}));
  // The mark is dropped, and the stray FF, which is not valid UTF-8, becomes the replacement
  // character U+FFFD, written as EF BF BD.
  WriteRaw(DataFile("bom8.txt"), "\xEF\xBB\xBFhi\xFF");
  EXPECT_EQ(FileManage::ReadString("bom8.txt", DT::ASSETS), "hi\xEF\xBF\xBD");
}

TEST_F(FileManageTest, LineRecordsAreSeparatedNotTerminated) {
  // The newline goes in front of a record when the file already holds something: "a", then "\nb",
  // then "\nc". A reader therefore finds no empty record at the end.
  for (int b : {0x61, 0x62, 0x63}) FileManage::AppendLineBytes("DB/lines", B({b}), DT::ASSETS);
  EXPECT_EQ(ReadRaw(DataFile("DB/lines")), "a\nb\nc");

  // Opening the stream discards the old records. Had it merely written over them, the tail "\nc"
  // would still follow "x\ny".
  auto stream = FileManage::OpenFileStream("DB/lines", DT::ASSETS);
  ASSERT_NE(stream, nullptr);
  FileManage::AppendLineBytes(stream.get(), B({0x78}));
  FileManage::AppendLineBytes(stream.get(), B({0x79}));
  // Closes the stream before the file is read, so that buffered bytes are on disk.
  stream.reset();
  EXPECT_EQ(ReadRaw(DataFile("DB/lines")), "x\ny");

  FileManage::AppendLineBytes(nullptr, B({1}));
  EXPECT_TRUE(log_.Contains("IO error ."));
}

TEST_F(FileManageTest, WriteFailuresAreLoggedAndLeaveNothingBehind) {
  WriteRaw(DataFile("blocker"), "a file where a folder should be");
  // A plain file stands where the folder should go, so both creating the folder and writing the
  // file fail. The two messages differ only in the blank before the dot, which lets the counts
  // below tell them apart.
  FileManage::WriteAllBytes("blocker/inside.bin", B({1}), DT::ASSETS);
  EXPECT_EQ(log_.Count("IO error."), 1);   // the folder
  EXPECT_EQ(log_.Count("IO error ."), 1);  // the write
  EXPECT_EQ(FileManage::OpenFileStream("blocker/s", DT::ASSETS), nullptr);
  // Forgets the earlier messages so that the size check below counts those of CreateDirectoryName
  // alone.
  log_.Clear();
  FileManage::CreateDirectoryName("blocker/x/y", DT::ASSETS);
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_EQ(log_.Lines()[0].level, platform::LogLevel::Error);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(log_.Lines()[0].text.rfind("IO error.", 0), 0u);
}

TEST_F(FileManageTest, RecursiveSearchSelectsByEndingAndSkipsDsStore) {
  for (const char* f : {"tree/a.table", "tree/b.txt", "tree/.DS_Store", "tree/sub/c.txt", "tree/sub/d.table"})
    WriteRaw(DataFile(f), "x");
  std::vector<std::string> others;
  // With false the ending excludes instead of selecting. The .DS_Store file does not end in .table
  // either, yet it must stay out.
  FileManage::GetFilesInDirectories("tree", others, ".table", false, DT::ASSETS);
  EXPECT_EQ(others, (std::vector<std::string>{DataFile("tree/b.txt"), DataFile("tree/sub/c.txt")}));
  std::vector<std::string> tables;
  FileManage::GetFilesInDirectories(DataFile("tree"), tables, ".table", true, DT::UNKNOWN);
  EXPECT_EQ(tables, (std::vector<std::string>{DataFile("tree/a.table"), DataFile("tree/sub/d.table")}));
  EXPECT_EQ(FileManage::GetDirectories("tree", DT::ASSETS), std::vector<std::string>{DataFile("tree/sub")});
  // Listing a missing folder throws, unlike reading a missing file.
  EXPECT_THROW(FileManage::GetFiles("no-such-folder", DT::ASSETS), fs::filesystem_error);
}

TEST_F(FileManageTest, DeletesAndCopiesAsDocumented) {
  WriteRaw(DataFile("gone/a/b/c.txt"), "x");
  WriteRaw(DataFile("gone/d.txt"), "x");
  EXPECT_TRUE(FileManage::DirectoryExists("gone", DT::ASSETS));
  WriteRaw(Path("outside/keep.txt"), "keep");
  fs::create_directory_symlink(Path("outside"), DataFile("gone/a/link"));
  FileManage::DeleteDirectory("gone", DT::ASSETS);
  EXPECT_FALSE(FileManage::DirectoryExists("gone", DT::ASSETS));
  EXPECT_EQ(ReadRaw(Path("outside/keep.txt")), "keep");  // a linked folder is not emptied
  // The folder and the file are already gone; deleting them again must not throw.
  FileManage::DeleteDirectory("gone", DT::ASSETS);
  FileManage::DeleteFile("gone/d.txt", DT::ASSETS);

  WriteRaw(DataFile("src.txt"), "source");
  // CopyFile takes full paths without a folder type, and creates the missing target folder.
  FileManage::CopyFile(DataFile("src.txt"), DataFile("copies/one.txt"));
  EXPECT_EQ(ReadRaw(DataFile("copies/one.txt")), "source");
  WriteRaw(DataFile("copies/two.txt"), "keep");
  // An existing target is refused rather than replaced, and its content must survive the attempt.
  EXPECT_THROW(FileManage::CopyFile(DataFile("src.txt"), DataFile("copies/two.txt")), fs::filesystem_error);
  EXPECT_EQ(ReadRaw(DataFile("copies/two.txt")), "keep");
  EXPECT_TRUE(FileManage::Exists("copies/two.txt", DT::ASSETS));
  FileManage::DeleteFile("copies/two.txt", DT::ASSETS);
  EXPECT_FALSE(FileManage::Exists("copies/two.txt", DT::ASSETS));
  EXPECT_FALSE(FileManage::GetFileInfo("copies/two.txt", DT::ASSETS).exists());
}

// Makes a file unwritable even for root (immutable flag), or for others by its mode.
bool MakeUnwritable(const std::string& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // Changes one bit of the flags just read, so the file's other attributes are kept.
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  // Falls back to mode bits where the flag cannot be set. Root is left out because mode bits do
  // not stop root from writing, and the test would then prove nothing.
  if (!done && geteuid() != 0) done = chmod(path.c_str(), on ? 0444 : 0644) == 0;
  return done;
}

TEST_F(FileManageTest, HashesAreSha1InBothCasesAndWorkOnReadOnlyFiles) {
  const std::string emptySha1 = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
  WriteRaw(DataFile("empty"), "");
  // The GetFileHash overloads answer in lower case and SHA1 in upper case, so the two results are
  // not directly comparable as strings.
  EXPECT_EQ(FileManage::GetFileHash("empty", DT::ASSETS), emptySha1);
  EXPECT_EQ(FileManage::GetFileHash(Bytes{}), emptySha1);
  EXPECT_EQ(FileManage::SHA1(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
  EXPECT_EQ(FileManage::SHA1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(FileManage::SHAToBytes("abc").size(), 20u);
  EXPECT_EQ(FileManage::GetFileHash("missing", DT::ASSETS), "");

  WriteRaw(DataFile("locked"), "abc");
  if (!MakeUnwritable(DataFile("locked"), true)) GTEST_SKIP() << "cannot make a file unwritable here";
  std::string hash;
  // A failed EXPECT does not leave the test, so the next line still runs. It must, because an
  // immutable file could not be deleted in TearDown.
  EXPECT_NO_THROW(hash = FileManage::GetFileHash(FileManage::GetFileInfo("locked", DT::ASSETS)));
  MakeUnwritable(DataFile("locked"), false);
  EXPECT_EQ(hash, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(FileManageTest, ScramblerKeysBlocksWithThePasswordDigest) {
  const Bytes key = FileManage::SHAToBytes("pw");
  Bytes data(20);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  const Bytes block = FileManage::EncryptionToBytes(data, "pw");
  // One leading byte of value 2, then the 20 data bytes; data[i] therefore sits at block[i + 1].
  ASSERT_EQ(block.size(), 21u);
  EXPECT_EQ(block[0], 2);
  EXPECT_EQ(block[1], data[0] ^ key[0]);
  // The digest has 20 bytes but only the first 16 serve as key: data[16] meets key[0] again, not
  // key[16].
  EXPECT_EQ(block[17], data[16] ^ key[0]);  // the key repeats every 16 bytes
  EXPECT_EQ(FileManage::DecryptionToBytes(block, "pw"), data);

  // Only the first 3 data bytes are scrambled; the rest follow plainly. Decryption has to be given
  // 4, because its count includes the leading byte.
  const Bytes partly = FileManage::EncryptionToBytes(data, 3, "pw");
  EXPECT_EQ(partly[3], data[2] ^ key[2]);
  EXPECT_EQ(partly[4], data[3]);
  EXPECT_EQ(FileManage::DecryptionToBytes(partly, 4, "pw"), data);
  EXPECT_EQ(FileManage::EncryptionToBytes(data, 0, "pw"), [&] {
    Bytes plain{2};
    plain.insert(plain.end(), data.begin(), data.end());
    return plain;
  }());

  EXPECT_EQ(FileManage::EncryptionToBytes(Bytes{}, "pw"), B({2}));
  EXPECT_TRUE(FileManage::DecryptionToBytes(B({2}), "pw").empty());
  // Empty data still scrambles to the one leading byte, so a block without it is malformed and
  // throws.
  EXPECT_THROW(FileManage::DecryptionToBytes(Bytes{}, "pw"), std::invalid_argument);
  EXPECT_EQ(FileManage::DecryptionToString(FileManage::EncryptionToBytes(std::string("烤串"), "pw"), "pw"), "烤串");
  EXPECT_EQ(FileManage::EncryptionToString(B({0xC3}), "").substr(0, 1), "\x02");
}

TEST_F(FileManageTest, ReadTextureDecodesImagesAndRefusesTheRest) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(surface, DataFile("pic.png").c_str()), 0);
  SDL_FreeSurface(surface);

  // The 8 by 8 passed in does not shape the result: the size comes from the image, 3 by 2.
  auto texture = FileManage::ReadTexture("pic.png", 8, 8, DT::ASSETS);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->anisoLevel, 2);
  EXPECT_EQ(std::vector<uint8_t>(texture->rgba.begin(), texture->rgba.begin() + 4), B({10, 20, 30, 255}));

  EXPECT_EQ(FileManage::ReadTexture("nope.png", 8, 8, DT::ASSETS), nullptr);
  // The message quotes the path as the caller gave it, not the resolved one.
  EXPECT_TRUE(log_.Contains("IO Read error .path:nope.png. message:"));
  // An empty file and one that is no image fail like a missing one: null, without an exception.
  WriteRaw(DataFile("empty.png"), "");
  EXPECT_EQ(FileManage::ReadTexture("empty.png", 8, 8, DT::ASSETS), nullptr);
  WriteRaw(DataFile("junk.png"), "not an image");
  EXPECT_EQ(FileManage::ReadTexture("junk.png", 8, 8, DT::ASSETS), nullptr);
}

}  // namespace
}  // namespace enginetest
