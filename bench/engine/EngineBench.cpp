// One run compares our byte serializer with nlohmann-json's MessagePack on the same rows (as maps
// with key strings, and as arrays without them: the fair match for a format that writes field
// numbers), and the table store with SQLite on saving and loading 100,000 rows, then prints the
// ratios of the medians of repetitions (ours / theirs: below 1 means we are faster).
//
// Like with like: MessagePack's encoding is timed on its own (the documents are built before
// the timed loop, as our serializer reads rows that already exist); the table store's save
// writes, syncs, renames and syncs its folder, against SQLite at synchronous=FULL in both its
// rollback journal and WAL; every load starts cold (a fresh SQLite connection, a fresh table
// store, each file dropped from the page cache first) and both build the same container (the
// table store's table, row objects by key); the repetitions of ours and theirs run interleaved.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/serializer/Serializer.h"
#include "engine/table/GameMasterRealm.h"
#include "engine/table/MGameConfig.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "support/RatioReporter.h"

namespace {
using engine::Bytes;
using engine::MGameConfig;
using nlohmann::json;

// A row with the kinds a game's records usually hold.
struct PlayerRecord {
  // Maps the members to field numbers 1 to 6. The description is built on the first call and the
  // same object is returned by reference from then on.
  static const ProtoBuf::ClassInfo& Class() {
    using ProtoBuf::ProtoMemberAttribute;
    static const ProtoBuf::ClassInfo info =
        ProtoBuf::ClassInfo::Of<PlayerRecord>("PlayerRecord", ProtoBuf::ProtoContractAttribute())
            .Field("id", &PlayerRecord::id, ProtoMemberAttribute(1))
            .Field("name", &PlayerRecord::name, ProtoMemberAttribute(2))
            .Field("score", &PlayerRecord::score, ProtoMemberAttribute(3))
            .Field("ratio", &PlayerRecord::ratio, ProtoMemberAttribute(4))
            .Field("vip", &PlayerRecord::vip, ProtoMemberAttribute(5))
            .Field("levels", &PlayerRecord::levels, ProtoMemberAttribute(6))
            .Build();
    return info;
  }
  int32_t id = 0;
  // Has to hold a value before a row goes through ToJson or ToJsonArray, which dereference it
  // unchecked; the same goes for levels. Records() sets both on each row.
  ProtoBuf::NullableString name;
  int64_t score = 0;
  double ratio = 0;
  bool vip = false;
  std::optional<std::vector<int32_t>> levels;
};

// Both the number of rows Records() builds and the item count the benchmarks report per iteration,
// so the rows-per-second figures stay right when it changes.
constexpr int kRows = 1000;
constexpr int kTableRows = 100000;

// Built on the first call and kept, so the encode and decode benchmarks read the same rows. The
// values depend on the index alone, which keeps runs comparable. Row 10, for example, is
// "player-79190" with score 1234570, vip false (10 % 3 is 1) and levels {0, 10, 10, 5, 6010}.
const std::vector<PlayerRecord>& Records() {
  static const std::vector<PlayerRecord> records = [] {
    std::vector<PlayerRecord> out(kRows);
    for (int i = 0; i < kRows; ++i) {
      out[i].id = i;
      out[i].name = "player-" + std::to_string(i * 7919);
      out[i].score = int64_t{i} * 123457;
      out[i].ratio = i / 7.0;
      out[i].vip = i % 3 == 0;
      // Mixes small and larger numbers, since compact formats spend fewer bytes on small ones: for
      // row 999 the levels are 9, 99, 999, 5 and 6999, of which MessagePack stores 9, 99 and 5 in
      // one byte each and the other two in three.
      out[i].levels = std::vector<int32_t>{i % 10, i % 100, i, 5, 6000 + i};
    }
    return out;
  }();
  return records;
}

// The keys must match those FromJson looks up.
json ToJson(const PlayerRecord& r) {
  return json{{"id", r.id},       {"name", *r.name}, {"score", r.score},
              {"ratio", r.ratio}, {"vip", r.vip},    {"levels", *r.levels}};
}

// Position is all that identifies a value here, so the order must stay in step with the indexes 0
// to 5 in FromJsonArray.
json ToJsonArray(const PlayerRecord& r) { return json::array({r.id, *r.name, r.score, r.ratio, r.vip, *r.levels}); }

// at() throws on a missing element and get() on a value of the wrong type, so a layout that has
// drifted from ToJsonArray stops the run instead of timing half-filled rows.
PlayerRecord FromJsonArray(const json& j) {
  PlayerRecord r;
  r.id = j.at(0).get<int32_t>();
  r.name = j.at(1).get<std::string>();
  r.score = j.at(2).get<int64_t>();
  r.ratio = j.at(3).get<double>();
  r.vip = j.at(4).get<bool>();
  r.levels = j.at(5).get<std::vector<int32_t>>();
  return r;
}

PlayerRecord FromJson(const json& j) {
  PlayerRecord r;
  r.id = j.at("id").get<int32_t>();
  r.name = j.at("name").get<std::string>();
  r.score = j.at("score").get<int64_t>();
  r.ratio = j.at("ratio").get<double>();
  r.vip = j.at("vip").get<bool>();
  r.levels = j.at("levels").get<std::vector<int32_t>>();
  return r;
}

// One iteration encodes all kRows rows, so the time printed is per 1000 rows, while the items
// figure is per row. DoNotOptimize keeps the compiler from dropping results nobody reads.
void BM_EncodeOurs(benchmark::State& state) {
  for (auto _ : state)
    for (const PlayerRecord& r : Records()) benchmark::DoNotOptimize(ProtoBuf::Serializer::Serialize(r));
  state.SetItemsProcessed(state.iterations() * kRows);
}

// MessagePack writes documents: they are made before the timed loop.
void BM_EncodeMsgPack(benchmark::State& state) {
  std::vector<json> documents;
  for (const PlayerRecord& r : Records()) documents.push_back(ToJson(r));
  for (auto _ : state)
    for (const json& d : documents) benchmark::DoNotOptimize(json::to_msgpack(d));
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_EncodeMsgPackArray(benchmark::State& state) {
  std::vector<json> documents;
  for (const PlayerRecord& r : Records()) documents.push_back(ToJsonArray(r));
  for (auto _ : state)
    for (const json& d : documents) benchmark::DoNotOptimize(json::to_msgpack(d));
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Encoding happens before the loop, so only the way from bytes back to a PlayerRecord is timed,
// the json tree in between included.
void BM_DecodeMsgPackArray(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> encoded;
  for (const PlayerRecord& r : Records()) encoded.push_back(json::to_msgpack(ToJsonArray(r)));
  for (auto _ : state)
    for (const auto& b : encoded) benchmark::DoNotOptimize(FromJsonArray(json::from_msgpack(b)));
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Decodes straight into a PlayerRecord, the same end product the MessagePack decoders have to
// reach.
void BM_DecodeOurs(benchmark::State& state) {
  std::vector<Bytes> encoded;
  for (const PlayerRecord& r : Records()) encoded.push_back(ProtoBuf::Serializer::Serialize(r));
  for (auto _ : state)
    for (const Bytes& b : encoded) benchmark::DoNotOptimize(ProtoBuf::Serializer::Deserialize<PlayerRecord>(b));
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DecodeMsgPack(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> encoded;
  for (const PlayerRecord& r : Records()) encoded.push_back(json::to_msgpack(ToJson(r)));
  for (auto _ : state)
    for (const auto& b : encoded) benchmark::DoNotOptimize(FromJson(json::from_msgpack(b)));
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Makes the temporary folder once per process; later calls return the same path. The table store
// and the SQLite files both live under it, so the two sides write to the same file system. mkdtemp
// replaces the X's in place, which is why the pattern is a writable array and not a pointer to a
// literal.
std::string BenchFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/skewers-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    // Set in the same initialiser that makes the folder, so whoever has called BenchFolder() also
    // has the override in place.
    platform::System::SetPersistentDataPathOverride(std::string(made));
    return std::string(made);
  }();
  return folder;
}

// The one source of row values for both stores: FillTable and TableRows call it with the same
// indexes. Row 101, for example, gets starCount 1, bestScore 1313 and stage 1.
std::shared_ptr<MGameConfig> TableRow(int i) {
  auto row = std::make_shared<MGameConfig>();
  row->id = i;
  row->starCount = i % 4;
  row->bestScore = i * 13;
  row->stage = i % 50;
  return row;
}

// Drops the current instance if there is one, so that the next GetTable does not go on with the
// one already in memory.
void FreshDatabase() {
  if (!engine::GameMasterRealm::IsNUll()) engine::GameMasterRealm::GetInstance().Destroy();
}

// The order matters: the folder and its path override come first, then any old instance goes, and
// only then is the table fetched. Clear() empties it of whatever an earlier benchmark or
// repetition saved in the same folder.
void FillTable() {
  BenchFolder();
  FreshDatabase();
  engine::Table& table = engine::GameMasterRealm::GetTable<MGameConfig>();
  table.Clear();
  for (int i = 0; i < kTableRows; ++i) {
    auto row = TableRow(i);
    table.Add(row->KeyString(), row);
  }
}

void BM_TableSave(benchmark::State& state) {
  FillTable();
  for (auto _ : state) engine::GameMasterRealm::GetTable<MGameConfig>().SaveToFile();
  state.SetItemsProcessed(state.iterations() * kTableRows);
}

// Drops a file's pages from the page cache (its dirty pages written first), so the next read
// comes from the disk.
void DropFromPageCache(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void BM_TableLoad(benchmark::State& state) {
  FillTable();
  engine::Table& saved = engine::GameMasterRealm::GetTable<MGameConfig>();
  saved.SaveToFile();
  const std::string file = saved.path;
  for (auto _ : state) {
    state.PauseTiming();
    FreshDatabase();
    DropFromPageCache(file);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::GameMasterRealm::GetTable<MGameConfig>().Count());
  }
  state.SetItemsProcessed(state.iterations() * kTableRows);
}

class SqliteDb {
 public:
  // WAL: the journal mode an app picks for speed (its commits write the log, not the database).
  // synchronous=FULL: a commit is on the disk when it returns, as a table save is.
  explicit SqliteDb(bool wal) : file_(File(wal)) {
    if (sqlite3_open(file_.c_str(), &db_) != SQLITE_OK) std::exit(1);
    if (wal) Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec(
        "CREATE TABLE IF NOT EXISTS config(id INTEGER PRIMARY KEY, starCount INTEGER, bestScore INTEGER, stage "
        "INTEGER)");
  }
  ~SqliteDb() { sqlite3_close(db_); }
  static std::string File(bool wal) { return BenchFolder() + (wal ? "/bench-wal.sqlite" : "/bench.sqlite"); }
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db_));
      std::exit(1);
    }
  }
  // The same job as a table save: replace every stored row with the rows in memory.
  void Save(const std::vector<std::shared_ptr<MGameConfig>>& rows) {
    Exec("BEGIN");
    Exec("DELETE FROM config");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO config VALUES(?,?,?,?)", -1, &insert, nullptr);
    for (const auto& r : rows) {
      sqlite3_bind_int(insert, 1, r->id);
      sqlite3_bind_int(insert, 2, r->starCount);
      sqlite3_bind_int(insert, 3, r->bestScore);
      sqlite3_bind_int(insert, 4, r->stage);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec("COMMIT");
  }
  // The same job as a table load: every row as a shared row object, by key, in order, into the
  // container the table store builds.
  void Load(engine::Table& into) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db_, "SELECT id, starCount, bestScore, stage FROM config ORDER BY id", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
      auto row = std::make_shared<MGameConfig>();
      row->id = sqlite3_column_int(select, 0);
      row->starCount = sqlite3_column_int(select, 1);
      row->bestScore = sqlite3_column_int(select, 2);
      row->stage = sqlite3_column_int(select, 3);
      into.Add(row->KeyString(), row);
    }
    sqlite3_finalize(select);
  }

 private:
  std::string file_;
  sqlite3* db_ = nullptr;
};

std::vector<std::shared_ptr<MGameConfig>> TableRows() {
  std::vector<std::shared_ptr<MGameConfig>> rows;
  for (int i = 0; i < kTableRows; ++i) rows.push_back(TableRow(i));
  return rows;
}

// The argument picks the journal: 0 for the default, 1 for WAL. Opening the database and building
// the rows stay outside the timed loop.
void BM_SqliteSave(benchmark::State& state) {
  SqliteDb db(state.range(0) != 0);
  const auto rows = TableRows();
  for (auto _ : state) db.Save(rows);
  state.SetItemsProcessed(state.iterations() * kTableRows);
}

void BM_SqliteLoad(benchmark::State& state) {
  const bool wal = state.range(0) != 0;
  SqliteDb(wal).Save(TableRows());
  engine::Table& into = engine::GameMasterRealm::GetTable<MGameConfig>();
  for (auto _ : state) {
    state.PauseTiming();
    into.Clear();
    for (const char* suffix : {"", "-wal"}) DropFromPageCache(SqliteDb::File(wal) + suffix);
    state.ResumeTiming();
    SqliteDb db(wal);  // a fresh connection: SQLite's own cache starts empty too
    db.Load(into);
    benchmark::DoNotOptimize(into.Count());
  }
  state.SetItemsProcessed(state.iterations() * kTableRows);
}

// An odd count makes the median a measured value: the third of five sorted times, not the mean of
// two.
constexpr int kRepetitions = 5;
BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_EncodeMsgPack)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_EncodeMsgPackArray)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_DecodeOurs)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_DecodeMsgPack)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_DecodeMsgPackArray)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_TableSave)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
// The arguments become part of the names, BM_SqliteSave/0 and BM_SqliteSave/1, by which main asks
// the reporter for the medians.
BENCHMARK(BM_SqliteSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_SqliteLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::SetEcho(false);
  // Ours and theirs take turns (repetitions of every benchmark interleaved), so a spell of load
  // on the shared machine falls on both.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("encode vs MessagePack (maps)", "BM_EncodeOurs", "BM_EncodeMsgPack");
  reporter.PrintRatio("encode vs MessagePack as arrays", "BM_EncodeOurs", "BM_EncodeMsgPackArray");
  reporter.PrintRatio("decode vs MessagePack (maps)", "BM_DecodeOurs", "BM_DecodeMsgPack");
  reporter.PrintRatio("decode vs MessagePack as arrays", "BM_DecodeOurs", "BM_DecodeMsgPackArray");
  reporter.PrintRatio("save 100k rows vs SQLite", "BM_TableSave", "BM_SqliteSave/0");
  reporter.PrintRatio("load 100k rows vs SQLite", "BM_TableLoad", "BM_SqliteLoad/0");
  reporter.PrintSumRatio("save + load vs SQLite", "BM_TableSave", "BM_TableLoad", "BM_SqliteSave/0", "BM_SqliteLoad/0");
  reporter.PrintRatio("save 100k rows vs SQLite WAL", "BM_TableSave", "BM_SqliteSave/1");
  reporter.PrintRatio("load 100k rows vs SQLite WAL", "BM_TableLoad", "BM_SqliteLoad/1");
  reporter.PrintSumRatio("save + load vs SQLite WAL", "BM_TableSave", "BM_TableLoad", "BM_SqliteSave/1",
                         "BM_SqliteLoad/1");
  FreshDatabase();
  std::error_code ec;
  std::filesystem::remove_all(BenchFolder(), ec);
  benchmark::Shutdown();
  return 0;
}
