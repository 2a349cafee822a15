/*
 * Runs row tables through their whole life: rows are built by small factories, put into the table
 * of their class held by GameMasterRealm, written as one Base64 line each and read back, searched
 * or turned into JSON. A table is read from its file when it is first asked for, so tests call
 * ResetDatabase to drop the rows in memory and force a new load. ReadRaw and WriteRaw work on the
 * files without going through the table, to inspect a save or plant content. Only rows that were
 * saved with true, or written along with such a save, outlive a reset.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "EngineTestSupport.h"
#include "engine/serializer/ProtoException.h"
#include "engine/table/JosnNonSerializedAttribute.h"
#include "engine/table/MGameConfig.h"
#include "engine/util/Base64.h"
#include "platform/prefs/AtomicFile.h"

namespace enginetest {
namespace {
using engine::ECompare;
using engine::GameMasterRealm;
using engine::MGameConfig;
using ProtoBuf::ClassInfo;
using ProtoBuf::ProtoContractAttribute;
using ProtoBuf::ProtoMemberAttribute;

// A row class whose marker names no table, with a text key, a property and a member kept
// out of its JSON text.
class Note : public engine::MTableRow<Note> {
 public:
  // Registration order matters: Level comes first here although its tag is 3, and the JSON text is
  // expected in this order, not in tag order. The marker is present but its name is empty, so the
  // table file takes the class name. The member secret has no tag, only the attribute that keeps
  // it out of the JSON.
  static const ClassInfo& Class() {
    static const ClassInfo info = ClassInfo::Of<Note>("Note", ProtoContractAttribute(""))
                                      .Property<int32_t>(
                                          "Level", [](const Note& n) { return n.level_; },
                                          [](Note& n, int32_t v) { n.level_ = v; }, ProtoMemberAttribute(3))
                                      .Field("key", &Note::key, ProtoMemberAttribute(1))
                                      .Field("text", &Note::text, ProtoMemberAttribute(2))
                                      .Field("secret", &Note::secret, engine::JosnNonSerializedAttribute{})
                                      .Build();
    return info;
  }
  // A note without a key is filed under the empty string, so two of them would share one key.
  std::string KeyString() const override { return key.value_or(""); }

  ProtoBuf::NullableString key;
  ProtoBuf::NullableString text;
  int32_t secret = 0;

 private:
  int32_t level_ = 0;
};

// A row class with no contract marker at all, unlike Note, whose marker is merely empty. Asking
// for its table must throw, so it needs a key only to satisfy the base class.
class Unmarked : public engine::MTableRow<Unmarked> {
 public:
  static const ClassInfo& Class() {
    static const ClassInfo info = ClassInfo::Of<Unmarked>("UnmarkedRow", std::nullopt).Build();
    return info;
  }
  std::string KeyString() const override { return "only"; }
};

// Builds a row that is in no table until it is saved or added. The score is derived from the id,
// so 7 gives 700 and a reloaded row can be recognised; members not set here, such as costRevive
// with its 15, keep their initial values.
std::shared_ptr<MGameConfig> Config(int32_t id, int32_t starCount = 0) {
  auto row = std::make_shared<MGameConfig>();
  row->id = id;
  row->starCount = starCount;
  row->bestScore = id * 100;
  return row;
}

// A text of nullopt is kept as null, which differs from an empty text: it becomes null in JSON and
// makes a search on that field throw.
std::shared_ptr<Note> MakeNote(const std::string& key, ProtoBuf::NullableString text) {
  auto note = std::make_shared<Note>();
  note->key = key;
  note->text = std::move(text);
  return note;
}

class TableTest : public EngineTest {
 protected:
  std::string TableFile() const { return DataFile("DB/MGameConfig"); }
  // A null row is listed as -1, so a hole in a result shows up as a failed comparison instead of a
  // crash.
  static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<MGameConfig>>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r ? r->id : -1);
    return ids;
  }
};

// A marker's name is used as it stands, without an extension; an empty name falls back to the
// class name plus ".table"; a missing marker is refused.
TEST_F(TableTest, TableFilesAreNamedByMarkerOrClass) {
  EXPECT_EQ(GameMasterRealm::GetTable<MGameConfig>().path, DataFile("DB/MGameConfig"));
  EXPECT_EQ(GameMasterRealm::GetTable<Note>().path, DataFile("DB/Note.table"));
  EXPECT_THROW(GameMasterRealm::GetTable<Unmarked>(), ProtoBuf::ProtoException);
}

TEST_F(TableTest, SavedRowsAreBase64LinesAndReloadWithoutUnstoredMembers) {
  for (int id : {1, 2, 7}) {
    auto row = Config(id);
    // This member is not part of the stored bytes, so after the reload it must be back at its
    // initial 15.
    row->costRevive = 1;
    // Only the last save touches the file, yet it writes the whole table, including rows 1 and 2
    // that were saved to memory alone.
    row->Save(id == 7);
  }
  const std::string content = ReadRaw(TableFile());
  // Newlines separate the rows and do not end them: three rows give two newlines and none at the
  // end.
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 2);
  EXPECT_NE(content.back(), '\n');

  ResetDatabase();
  auto loaded = MGameConfig::FindListData();
  EXPECT_EQ(Ids(loaded), (std::vector<int32_t>{1, 2, 7}));
  EXPECT_EQ(loaded[2]->bestScore, 700);
  EXPECT_EQ(loaded[2]->costRevive, 15);
  // Pointers are compared: a lookup returns the stored row itself, and a number or its text leads
  // to the same key.
  EXPECT_EQ(MGameConfig::FindData(7), loaded[2]);
  EXPECT_EQ(MGameConfig::FindData("2"), loaded[1]);
  EXPECT_EQ(MGameConfig::FindData(8), nullptr);

  Config(9)->Save(false);  // memory only: gone with the database
  ResetDatabase();
  EXPECT_EQ(MGameConfig::FindData(9), nullptr);
  EXPECT_EQ(GameMasterRealm::GetTable<MGameConfig>().Count(), 3u);
}

// Saving under a key that is taken swaps the row in its position, where Add would throw. Moving it
// to the end would change the order of the lines in the file.
TEST_F(TableTest, ReplacingARowKeepsItsPlace) {
  for (int id : {1, 2, 3}) Config(id)->Save(false);
  auto replacement = Config(2, 9);
  replacement->Save(false);
  engine::Table& table = GameMasterRealm::GetTable<MGameConfig>();
  EXPECT_EQ(table.Count(), 3u);
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(table["2"], replacement);
}

TEST_F(TableTest, DeleteTouchesTheFileOnlyWhenARowWentAway) {
  Config(1)->Save(true);
  // The table is already in memory, so this text is not parsed; it only reveals whether a later
  // call rewrites the file.
  WriteRaw(TableFile(), "sentinel");
  Config(5)->Delete(true);
  EXPECT_EQ(ReadRaw(TableFile()), "sentinel");
  // A fresh object with the same key is enough: deletion goes by key, not by identity.
  Config(1)->Delete(true);
  EXPECT_TRUE(std::filesystem::exists(TableFile()));
  EXPECT_EQ(std::filesystem::file_size(TableFile()), 0u);  // an empty table is an empty file
}

TEST_F(TableTest, FieldSearchComparesByTheFieldsOwnType) {
  for (auto [id, stars] : {std::pair{1, 1}, {2, 3}, {3, 5}}) Config(id, stars)->Save(false);
  struct Case {
    ECompare compare;
    std::vector<int32_t> ids;
  };
  // The row's value stands on the left of the comparison. With stars 1, 3 and 5 searched for 3,
  // GREATER_THAN finds only row 3. A comparison outside the enum matches nothing and does not
  // throw.
  const Case cases[] = {
      {ECompare::GREATER_THAN, {3}},          {ECompare::LESS_THAN, {1}}, {ECompare::GREATER_THAN_OR_EQUAL, {2, 3}},
      {ECompare::LESS_THAN_OR_EQUAL, {1, 2}}, {ECompare::EQUAL, {2}},     {static_cast<ECompare>(9), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.compare));
    EXPECT_EQ(Ids(MGameConfig::FindListDataByField(int32_t{3}, "starCount", c.compare)), c.ids);
  }
  // Rows 2 and 3 both qualify; the first in table order is returned.
  EXPECT_EQ(MGameConfig::FindDataByField(int32_t{3}, "starCount", ECompare::GREATER_THAN_OR_EQUAL)->id, 2);
  // The searched value must have the field's exact type: a 64-bit 3 does not equal a 32-bit 3.
  EXPECT_EQ(MGameConfig::FindDataByField(int64_t{3}, "starCount", ECompare::EQUAL), nullptr);
  // Members left out of the stored bytes can still be searched.
  EXPECT_TRUE(MGameConfig::FindListDataByField(int32_t{15}, "costRevive", ECompare::EQUAL).size() == 3);
  EXPECT_THROW(MGameConfig::FindDataByField(int32_t{3}, "noSuchField", ECompare::EQUAL), std::invalid_argument);

  EXPECT_TRUE(Note::FindListDataByField(int32_t{1}, "noSuchField", ECompare::EQUAL).empty());  // no rows, no lookup
  MakeNote("a", "pear")->Save(false);
  MakeNote("b", "apple")->Save(false);
  EXPECT_EQ(Note::FindDataByField(std::string("banana"), "text", ECompare::LESS_THAN)->KeyString(), "b");
  // One row with a null text is enough to make the whole search throw, even though the other rows
  // compare normally.
  MakeNote("c", std::nullopt)->Save(false);
  EXPECT_THROW(Note::FindListDataByField(std::string("x"), "text", ECompare::EQUAL), std::invalid_argument);
}

TEST_F(TableTest, DictionaryOperationsFollowKeyAndIdentity) {
  engine::Table& table = GameMasterRealm::GetTable<MGameConfig>();
  auto stored = Config(4);
  table.Add("4", stored);
  EXPECT_THROW(table.Add("4", Config(4)), std::invalid_argument);
  // Same key, different object: Contains also compares the row's identity and says no, while
  // Remove looks at the key alone and takes the stored row out.
  const engine::Table::Item other{"4", Config(4)};
  EXPECT_FALSE(table.Contains(other));
  EXPECT_TRUE(table.Contains({"4", stored}));
  EXPECT_TRUE(table.Remove(other));
  EXPECT_FALSE(table.ContainsKey("4"));
  EXPECT_FALSE(table.Remove("4"));
  EXPECT_THROW(table["4"], std::out_of_range);
  std::vector<engine::Table::Item> array;
  EXPECT_THROW(table.CopyTo(array, 0), std::logic_error);
  EXPECT_FALSE(table.IsReadOnly());

  for (int id : {5, 6, 7}) Config(id)->Save(false);
  EXPECT_EQ(MGameConfig::First()->id, 5);
  EXPECT_EQ(MGameConfig::First([](const auto& r) { return r->id > 5; })->id, 6);
  EXPECT_EQ(Ids(MGameConfig::Where([](const auto& r) { return r->id != 6; })), (std::vector<int32_t>{5, 7}));
  table.Clear();
  EXPECT_EQ(MGameConfig::First(), nullptr);
}

// A failed load leaves no half-filled table registered: each GetTable reads the file again without
// a reset between. Text that is not Base64 and a repeated key both fail the load, even after a
// good first line.
TEST_F(TableTest, DamagedFilesFailTheLoadAndAreTriedAgain) {
  WriteRaw(TableFile(), "BAECAwIJsAIBAwEBBw==\n***");
  EXPECT_THROW(GameMasterRealm::GetTable<MGameConfig>(), std::invalid_argument);
  WriteRaw(TableFile(), "BAECAwIJsAIBAwEBBw==\nBAECAwIJsAIBAwEBBw==");
  EXPECT_THROW(GameMasterRealm::GetTable<MGameConfig>(), std::invalid_argument);
  WriteRaw(TableFile(), "BAECAwIJsAIBAwEBBw==\r\n\nAQEI");  // an empty line is a row of initial values
  engine::Table& table = GameMasterRealm::GetTable<MGameConfig>();
  // Keys keep the order of the lines, and the carriage return before the first newline does no
  // harm.
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"7", "0", "8"}));
}

// Loading into a table that already holds rows: a file row with a key already there stops
// the load with the rows before it added and none after, and the table stays usable.
TEST_F(TableTest, ALoadStopsAtAKeyAlreadyThereKeepingTheRowsBeforeIt) {
  // Fetched before the file is written, so the table starts empty and InitTableFromFile below is
  // the first to read these lines.
  engine::Table& table = GameMasterRealm::GetTable<MGameConfig>();
  table.Add("8", Config(8));
  std::string file;
  for (int id : {7, 8, 9}) file += engine::Base64Encode(Config(id)->ToBytes()) + "\n";
  WriteRaw(TableFile(), file + "***");  // and a bad line after the repeated key
  try {
    table.InitTableFromFile(engine::RowClassOf<MGameConfig>());
    ADD_FAILURE() << "the repeated key did not stop the load";
  } catch (const std::invalid_argument& e) {
    // A bad line throws the same exception type, so only the message proves that the repeated key
    // stopped the load before the bad line was reached.
    EXPECT_NE(std::string(e.what()).find("same key"), std::string::npos) << e.what();
  }
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"8", "7"}));
  EXPECT_FALSE(table.ContainsKey("9"));
  // Adding 9 would throw if the aborted load had left any trace of that key.
  table.Add("9", Config(9));
  EXPECT_TRUE(table.Remove("7"));
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"8", "9"}));
}

TEST_F(TableTest, FailedSavesKeepTheOldFile) {
  Config(1)->Save(true);
  const std::string before = ReadRaw(TableFile());

  std::filesystem::create_directory(platform::TempPathFor(TableFile()));  // the new file cannot be opened
  Config(2)->Save(true);
  Config(3)->Save(true);
  EXPECT_EQ(ReadRaw(TableFile()), before);
  EXPECT_TRUE(log_.Contains("IO error ."));
  EXPECT_EQ(log_.Count("kept as it was"), 1) << "a failing write is said once until one succeeds";
  std::filesystem::remove(platform::TempPathFor(TableFile()));

  MakeNote("n", "short")->Save(true);
  const std::string notes = ReadRaw(DataFile("DB/Note.table"));
  // A text this long cannot be serialized. Unlike the failed write above, which is only logged,
  // this error reaches the caller, and it must leave neither a changed file nor a temporary one.
  EXPECT_THROW(MakeNote("m", std::string(70000, 'x'))->Save(true), ProtoBuf::ProtoException);
  EXPECT_EQ(ReadRaw(DataFile("DB/Note.table")), notes);
  EXPECT_FALSE(std::filesystem::exists(platform::TempPathFor(DataFile("DB/Note.table"))));
}

// JSON covers more than the stored bytes: costRevive appears here although a reload loses it.
TEST_F(TableTest, RowsWriteThemselvesAsJson) {
  auto config = Config(7, 3);
  EXPECT_EQ(config->ToString(), R"({"id":7,"starCount":3,"bestScore":700,"stage":0,"costRevive":15})");
  auto note = MakeNote("k", std::nullopt);
  note->secret = 5;
  EXPECT_EQ(note->ToString(), R"({"Level":0,"key":"k","text":null})");

  auto copy = MGameConfig::ToObject(config->ToBytes());
  EXPECT_EQ(copy->starCount, 3);
  // ToObject makes a new row from bytes, while Overwrite refills an existing one, so pointers to
  // it stay valid.
  copy->Overwrite(Config(7, 8)->ToBytes());
  EXPECT_EQ(copy->starCount, 8);
}

TEST_F(TableTest, TheTemporaryFileOfAKilledSaveIsRemovedAtTheNextLoad) {
  Config(1)->Save(true);
  // Yields the id of a process that has surely ended. The child leaves through _exit to skip the
  // test program's own cleanup, and the wait is needed because an unreaped child still exists as a
  // zombie.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string killed = TableFile() + ".tmp" + std::to_string(gone);
  WriteRaw(killed, "half a save");
  ResetDatabase();  // as at the next start: the table is read again
  EXPECT_TRUE(GameMasterRealm::GetTable<MGameConfig>().ContainsKey("1"));
  EXPECT_FALSE(std::filesystem::exists(killed));
}

}  // namespace
}  // namespace enginetest
