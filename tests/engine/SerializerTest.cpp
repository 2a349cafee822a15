/*
 * Pins the serializer's byte format and its behaviour on absent, damaged and unsupported data. An
 * object is a run of members, each an index byte followed by its value, with the highest index
 * first. Single values go straight through ProtoWriter and ProtoReader; whole objects go through
 * Serializer. Reading logs a bad member and carries on, so those tests count captured log lines,
 * while writing refuses bad input with a ProtoException.
 */
#include <functional>
#include <limits>

#include "EngineTestSupport.h"
#include "TestContracts.h"
#include "engine/serializer/ProtoReader.h"
#include "engine/serializer/ProtoWriter.h"
#include "engine/serializer/Serializer.h"
#include "engine/table/MGameConfig.h"
#include "engine/util/Base64.h"

namespace enginetest {
namespace {
using engine::Bytes;
using engine::MGameConfig;
using ProtoBuf::DateTime;
using ProtoBuf::Decimal;
using ProtoBuf::ProtoException;
using ProtoBuf::ProtoReader;
using ProtoBuf::ProtoWriter;
using ProtoBuf::Serializer;

class SerializerTest : public EngineTest {};

TEST_F(SerializerTest, WorkedExampleIsThirteenBytesAndOneBase64Line) {
  MGameConfig config;
  config.id = 7;
  config.starCount = 3;
  config.bestScore = 1200;
  config.stage = 2;
  config.costRevive = 99;
  const Bytes bytes = Serializer::Serialize(config);
  // A number is a length byte and then groups of 7 bits, highest first, with the top bit set on
  // all groups after the first. bestScore is 1200 = 9 * 128 + 48, so index 3 is followed by length
  // 2, 09 and B0.
  EXPECT_EQ(bytes, B({0x04, 0x01, 0x02, 0x03, 0x02, 0x09, 0xB0, 0x02, 0x01, 0x03, 0x01, 0x01, 0x07}));
  EXPECT_EQ(engine::Base64Encode(bytes), "BAECAwIJsAIBAwEBBw==");

  auto back = Serializer::Deserialize<MGameConfig>(*engine::Base64Decode("BAECAwIJsAIBAwEBBw=="));
  EXPECT_EQ(back->id, 7);
  EXPECT_EQ(back->starCount, 3);
  EXPECT_EQ(back->bestScore, 1200);
  EXPECT_EQ(back->stage, 2);
  // costRevive is not among the bytes: the 99 set above is lost and the new object shows 15.
  EXPECT_EQ(back->costRevive, 15);
  EXPECT_TRUE(log_.Lines().empty());
}

// One value with its exact bytes. Writing and reading are each checked against those bytes, so
// matching mistakes in the two directions cannot cancel out.
struct ValueCase {
  const char* name;
  std::function<void(ProtoWriter&)> write;
  Bytes bytes;
  std::function<void(ProtoReader&)> readBack;
};

TEST_F(SerializerTest, ValuesEncodeToTheirDocumentedBytesAndReadBack) {
  // Date fields take two bytes each, high byte first and without a length: 2024 = 7 * 256 + 232
  // gives 07 E8.
  const DateTime when{2024, 3, 5, 6, 7, 8, 9};
  // A negative number puts a zero byte before its magnitude, and the length counts it: -300 is 03
  // 00 02 AC. Fractions are stored as scaled integers and extra digits are cut, not rounded: float
  // times 1000 (1.5 is 1500, 0B DC), double times 10000 (2.5 is 25000), decimal times 100 (12.345
  // is 1234). Text starts with its byte count, itself written as a number, so "abc" begins 01 03.
  // Empty text reads back as absent.
  const ValueCase cases[] = {
      {"0", [](ProtoWriter& w) { w.WriteInt64(0); }, B({0x01, 0x00}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt64(), 0); }},
      {"127", [](ProtoWriter& w) { w.WriteInt32(127); }, B({0x01, 0x7F}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt32(), 127); }},
      {"128", [](ProtoWriter& w) { w.WriteInt32(128); }, B({0x02, 0x01, 0x80}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt32(), 128); }},
      {"300", [](ProtoWriter& w) { w.WriteUInt16(300); }, B({0x02, 0x02, 0xAC}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadUInt16(), 300); }},
      {"-300", [](ProtoWriter& w) { w.WriteInt16(-300); }, B({0x03, 0x00, 0x02, 0xAC}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt16(), -300); }},
      {"int32 -1", [](ProtoWriter& w) { w.WriteInt32(-1); }, B({0x02, 0x00, 0x01}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt32(), -1); }},
      {"uint32 max", [](ProtoWriter& w) { w.WriteUInt32(0xFFFFFFFFu); }, B({0x05, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadUInt32(), 0xFFFFFFFFu); }},
      {"int64 min", [](ProtoWriter& w) { w.WriteInt64(std::numeric_limits<int64_t>::min()); },
       B({0x0B, 0x00, 0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadInt64(), std::numeric_limits<int64_t>::min()); }},
      {"uint64 max", [](ProtoWriter& w) { w.WriteUInt64(~0ull); },
       B({0x0A, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadUInt64(), ~0ull); }},
      {"float 1.5", [](ProtoWriter& w) { w.WriteSingle(1.5f); }, B({0x02, 0x0B, 0xDC}),
       [](ProtoReader& r) { EXPECT_FLOAT_EQ(r.ReadSingle(), 1.5f); }},
      {"float 0.0015", [](ProtoWriter& w) { w.WriteSingle(0.0015f); }, B({0x01, 0x01}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadSingle(), 0.001f); }},
      {"double -2.5", [](ProtoWriter& w) { w.WriteDouble(-2.5); }, B({0x04, 0x00, 0x01, 0xC3, 0xA8}),
       [](ProtoReader& r) { EXPECT_DOUBLE_EQ(r.ReadDouble(), -2.5); }},
      {"decimal 12.345", [](ProtoWriter& w) { w.WriteDecimal(*Decimal::Parse("12.345")); }, B({0x02, 0x09, 0xD2}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadDecimal(), *Decimal::Parse("12.34")); }},
      {"string abc", [](ProtoWriter& w) { w.WriteString(ProtoBuf::ProtoValue::Of<std::string>("abc")); },
       B({0x01, 0x03, 'a', 'b', 'c'}), [](ProtoReader& r) { EXPECT_EQ(r.ReadString(), "abc"); }},
      {"empty string", [](ProtoWriter& w) { w.WriteString(ProtoBuf::ProtoValue::Of<std::string>("")); },
       B({0x01, 0x00}), [](ProtoReader& r) { EXPECT_EQ(r.ReadString(), std::nullopt); }},
      {"char A", [](ProtoWriter& w) { w.WriteChar(u'A'); }, B({0x00, 0x41}),
       [](ProtoReader& r) { EXPECT_EQ(r.ReadChar(), u'A'); }},
      {"true", [](ProtoWriter& w) { w.WriteBool(true); }, B({0x01}), [](ProtoReader& r) { EXPECT_TRUE(r.ReadBool()); }},
      {"date-time", [&](ProtoWriter& w) { w.WriteDateTime(when); },
       B({0x07, 0xE8, 0x00, 0x03, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00, 0x09}),
       [&](ProtoReader& r) { EXPECT_EQ(r.ReadDateTime(), when); }},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProtoWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.mStream.ToArray(), c.bytes);
    ProtoReader reader;
    reader.mBytes = c.bytes;
    c.readBack(reader);
    // The reader must stop exactly at the end; leftover bytes would be taken for the next member's
    // index.
    EXPECT_TRUE(reader.IsReadEnd());
  }
}

TEST_F(SerializerTest, AbsentValuesGiveUpTheirIndexByte) {
  EXPECT_EQ(Serializer::Serialize(Texts{}), B({0x01}));  // the last absent member's index stays
  // The leftover index has no value behind it, so reading logs one error and both texts stay
  // absent.
  auto back = Serializer::Deserialize<Texts>(B({0x01}));
  EXPECT_EQ(log_.Lines().size(), 1u);
  EXPECT_FALSE(back->first || back->second);

  Texts one;
  one.first = "x";
  // The absent second text leaves no trace: index 1, the byte count as 01 01, then the letter.
  EXPECT_EQ(Serializer::Serialize(one), B({0x01, 0x01, 0x01, 'x'}));
  Holder holder;
  holder.tail = 5;
  EXPECT_EQ(Serializer::Serialize(holder), B({0x01, 0x01, 0x05}));
  // A null object gives no bytes at all, unlike an object whose members are absent.
  EXPECT_TRUE(Serializer::Serialize(std::shared_ptr<Holder>()).empty());
}

TEST_F(SerializerTest, EveryScalarKindRoundTripsThroughAnObject) {
  Scalars s;
  s.u8 = 250;
  s.i16 = std::numeric_limits<int16_t>::min();
  s.i64 = -1234567890123456789;
  s.u16 = 65535;
  s.u32 = 4000000000u;
  // Lies above the int64 maximum of about 9.22e18, so a detour through a signed type would show.
  s.u64 = 18000000000000000000ull;
  s.f32 = -3.25f;
  // Has exactly the four decimals that a double keeps; the money value below likewise uses just
  // two.
  s.f64 = 1234.5678;
  s.money = *Decimal::Parse("-99.99");
  s.flag = true;
  s.letter = u'烤';
  s.when = DateTime{1999, 12, 31, 23, 59, 58, 999};
  auto back = Serializer::Deserialize<Scalars>(Serializer::Serialize(s));
  EXPECT_EQ(back->u8, s.u8);
  EXPECT_EQ(back->i16, s.i16);
  EXPECT_EQ(back->i64, s.i64);
  EXPECT_EQ(back->u16, s.u16);
  EXPECT_EQ(back->u32, s.u32);
  EXPECT_EQ(back->u64, s.u64);
  EXPECT_FLOAT_EQ(back->f32, s.f32);
  EXPECT_DOUBLE_EQ(back->f64, s.f64);
  EXPECT_EQ(back->money, s.money);
  EXPECT_EQ(back->flag, s.flag);
  EXPECT_EQ(back->letter, s.letter);
  EXPECT_EQ(back->when, s.when);
  EXPECT_TRUE(log_.Lines().empty());
}

std::shared_ptr<Leaf> MakeLeaf(int32_t value, ProtoBuf::NullableString label) {
  auto leaf = std::make_shared<Leaf>();
  leaf->value = value;
  leaf->label = std::move(label);
  return leaf;
}

TEST_F(SerializerTest, CollectionsAndNestedObjectsRoundTripInOrder) {
  Holder h;
  h.tail = -7;
  h.leaf = MakeLeaf(3, "three");
  // The second leaf has no label, to check that a label does not carry over from the first.
  h.leaves = std::vector{MakeLeaf(1, "a"), MakeLeaf(2, std::nullopt)};
  h.scores.emplace();
  // Added in an order that is not alphabetical, so a map that sorted its keys would fail the check
  // on the first key below.
  h.scores->Add("zeta", 1);
  h.scores->Add("alpha", -2);
  h.numbers = ProtoBuf::Array<int16_t>{-1, 300};
  h.names = std::vector<ProtoBuf::NullableString>{"p", "q"};

  auto back = Serializer::Deserialize<Holder>(Serializer::Serialize(h));
  EXPECT_EQ(back->tail, -7);
  ASSERT_TRUE(back->leaf);
  EXPECT_EQ(back->leaf->label, "three");
  ASSERT_TRUE(back->leaves);
  ASSERT_EQ(back->leaves->size(), 2u);
  EXPECT_EQ((*back->leaves)[0]->label, "a");
  EXPECT_EQ((*back->leaves)[1]->value, 2);
  EXPECT_FALSE((*back->leaves)[1]->label);
  ASSERT_TRUE(back->scores);
  EXPECT_EQ(back->scores, h.scores);
  EXPECT_EQ(back->scores->begin()->first, "zeta");
  EXPECT_EQ(back->numbers, h.numbers);
  EXPECT_EQ(back->names, h.names);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SerializerTest, OverwriteMergesIntoHeldObjectsButRenewsCollections) {
  Holder source;
  source.leaf = MakeLeaf(1, std::nullopt);
  source.leaves = std::vector{MakeLeaf(10, std::nullopt), MakeLeaf(11, std::nullopt)};
  const Bytes data = Serializer::Serialize(source);

  Holder target;
  target.tail = 42;  // not in the data: kept
  target.leaf = MakeLeaf(9, "keep");
  // A second pointer to the same leaf, to tell an update in place from a replacement.
  const auto held = target.leaf;
  auto oldLeaves = std::vector{MakeLeaf(99, std::nullopt)};
  target.leaves = oldLeaves;
  Serializer::Overwrite(target, data);

  // The held leaf is the same object with its value overwritten. Its label survives because the
  // source leaf had none to write.
  EXPECT_EQ(target.leaf, held);
  EXPECT_EQ(held->value, 1);
  EXPECT_EQ(held->label, "keep");
  EXPECT_EQ(target.tail, 0);  // tail 0 was written: int members are never absent
  // The list is replaced, not extended: two leaves, where appending to the old one would give
  // three.
  ASSERT_EQ(target.leaves->size(), 2u);
  // The elements must be separate new objects; filling one object twice would make both entries
  // equal.
  EXPECT_NE((*target.leaves)[0], (*target.leaves)[1]);
  EXPECT_NE((*target.leaves)[0], oldLeaves[0]);
  // With no target object there is nothing to merge into, so this throws instead of logging.
  EXPECT_THROW(Serializer::Overwrite(ProtoBuf::ObjectRef{}, data), ProtoException);
}

TEST_F(SerializerTest, ReaderLogsBadMembersAndGoesOn) {
  // One damaged input: check reads it and tests the result, and errors is the exact number of log
  // lines it may cause.
  struct ReadCase {
    const char* name;
    int errors;
    std::function<void()> check;
  };
  std::shared_ptr<MGameConfig> config;
  std::shared_ptr<Holder> holder;
  std::shared_ptr<Texts> texts;
  std::shared_ptr<Scalars> scalars;
  const ReadCase cases[] = {
      {"unknown index, then the next byte is an index", 1,
       [&] {
         // Index 9 is unknown and its length cannot be known, so only that byte is skipped. The
         // following 01 is then index 1, with value 7.
         config = Serializer::Deserialize<MGameConfig>(B({0x09, 0x01, 0x01, 0x07}));
         EXPECT_EQ(config->id, 7);
       }},
      {"dangling index", 1, [&] { EXPECT_EQ(Serializer::Deserialize<MGameConfig>(B({0x01}))->id, 0); }},
      {"0xFF stops a top-level object", 0,
       [&] {
         // The bytes after FF would set starCount to 3, but the object has already ended.
         config = Serializer::Deserialize<MGameConfig>(B({0x01, 0x01, 0x07, 0xFF, 0x02, 0x01, 0x03}));
         EXPECT_EQ(config->id, 7);
         EXPECT_EQ(config->starCount, 0);
       }},
      {"missing end byte consumes the rest", 0,
       [&] {
         // Index 2 opens the leaf and 01 01 05 sets its value to 5. Without an FF to close it, the
         // last three bytes, which could have been tail, set the leaf's value again, to 9.
         holder = Serializer::Deserialize<Holder>(B({0x02, 0x01, 0x01, 0x05, 0x01, 0x01, 0x09}));
         EXPECT_EQ(holder->leaf->value, 9);
         EXPECT_EQ(holder->tail, 0);
       }},
      {"dangling nested object gets a new object", 0,
       [&] {
         // The data ends right after the leaf's index; the leaf is still created, with its default
         // value.
         holder = Serializer::Deserialize<Holder>(B({0x02}));
         ASSERT_TRUE(holder->leaf);
         EXPECT_EQ(holder->leaf->value, 0);
       }},
      {"text longer than the data, then its byte read as an index", 2,
       [&] {
         // The text claims 5 bytes and only one is left. After the first error that byte, 0x61, is
         // tried as index 97, which gives the second.
         texts = Serializer::Deserialize<Texts>(B({0x01, 0x01, 0x05, 'a'}));
         EXPECT_FALSE(texts->first);
       }},
      {"date that does not exist", 1,
       [&] {
         // 00 0D is month 13. All 14 date bytes are used up before the date is rejected, so none
         // of them is misread as an index and one error is logged.
         scalars =
             Serializer::Deserialize<Scalars>(B({0xFE, 0x07, 0xE8, 0x00, 0x0D, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
         EXPECT_EQ(scalars->when, DateTime{});
       }},
      {"duplicate map key", 1,
       [&] {
         // Index 4 announces two entries, k = 1 and k = 2. The repeated key discards the whole
         // map, but its bytes have been consumed, so index 1 after it still sets tail to 3.
         holder = Serializer::Deserialize<Holder>(
             B({0x04, 0x01, 0x02, 0x01, 0x01, 'k', 0x01, 0x01, 0x01, 0x01, 'k', 0x01, 0x02, 0x01, 0x01, 0x03}));
         EXPECT_FALSE(holder->scores);
         EXPECT_EQ(holder->tail, 3);
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    c.check();
    // An exact count also catches a reader that loses its place and logs further errors.
    EXPECT_EQ(static_cast<int>(log_.Lines().size()), c.errors);
    for (const auto& line : log_.Lines()) EXPECT_EQ(line.level, platform::LogLevel::Error);
  }
  log_.Clear();
  Serializer::Deserialize<MGameConfig>(B({0x09}));
  EXPECT_TRUE(log_.Contains("no member with index 9"));
  // The place in the message names the type, the index and the byte offset where the member began.
  EXPECT_TRUE(log_.Contains(" at ProtoReader.ReadNextMember(MGameConfig, index 9, byte 0)"));
}

TEST_F(SerializerTest, WriterRefusesWhatWouldNotReadBack) {
  Texts longText;
  // One byte over the limit; the end of this test shows that 65535 still goes through.
  longText.first = std::string(65536, 'x');
  Holder longList;
  longList.names = std::vector<ProtoBuf::NullableString>(65536, "n");
  Holder absentElement;
  absentElement.names = std::vector<ProtoBuf::NullableString>{"a", std::nullopt};
  Scalars rich;
  // Scaled by 100 this is 10^19, above the int64 maximum of about 9.22 * 10^18.
  rich.money = *Decimal::Parse("100000000000000000");

  struct Refusal {
    const char* name;
    std::function<void()> serialize;
    std::string message;
  };
  // Each message is only a part of the full text, enough to show that the refusal came for the
  // right reason.
  const Refusal refusals[] = {
      {"text over 65535 bytes", [&] { Serializer::Serialize(longText); }, "65535"},
      {"list over 65535 elements", [&] { Serializer::Serialize(longList); }, "65535"},
      {"absent element", [&] { Serializer::Serialize(absentElement); }, "absent"},
      {"decimal beyond int64", [&] { Serializer::Serialize(rich); }, "too large"},
      {"index over 254", [] { Serializer::Serialize(WideIndex{}); }, "Attribute id 255 is out of range"},
      {"duplicate index", [] { Serializer::Serialize(TwiceIndexed{}); },
       "Attribute id 3 is duplicated in class TwiceIndexed"},
      {"universal object", [] { Serializer::Serialize(Loose{}); }, "Object type is not supported."},
      {"no contract marker", [] { Serializer::Serialize(Unmarked{}); }, "has no ProtoContractAttribute"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    try {
      r.serialize();
      // Reached only if nothing was thrown. An exception of another type is not caught below and
      // fails the test too.
      ADD_FAILURE() << "not refused";
    } catch (const ProtoException& e) {
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
  }
  // Exactly at the limit, the text must be accepted and come back whole.
  longText.first = std::string(65535, 'x');
  EXPECT_EQ(Serializer::Deserialize<Texts>(Serializer::Serialize(longText))->first, longText.first);
}

}  // namespace
}  // namespace enginetest
