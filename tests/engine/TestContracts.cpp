/*
 * Registers the members of the test contracts with the serializer, giving each a name, a member
 * pointer and a member number. Each Class() builds its ClassInfo on the first call, keeps it in a
 * function-local static and returns that same object afterwards, so the reference stays valid for
 * the rest of the run. Leaf, Texts, Holder and Scalars are ordinary contracts, while the last four
 * are deliberately irregular. If Build throws, the static stays uninitialised and the next call
 * registers and throws again.
 */
#include "TestContracts.h"

namespace enginetest {
using ProtoBuf::ClassInfo;
using ProtoBuf::ProtoContractAttribute;
using ProtoBuf::ProtoMemberAttribute;

const ClassInfo& Leaf::Class() {
  static const ClassInfo info = ClassInfo::Of<Leaf>("Leaf", ProtoContractAttribute())
                                    .Field("value", &Leaf::value, ProtoMemberAttribute(1))
                                    .Field("label", &Leaf::label, ProtoMemberAttribute(2))
                                    .Build();
  return info;
}

const ClassInfo& Texts::Class() {
  static const ClassInfo info = ClassInfo::Of<Texts>("Texts", ProtoContractAttribute())
                                    .Field("first", &Texts::first, ProtoMemberAttribute(1))
                                    .Field("second", &Texts::second, ProtoMemberAttribute(2))
                                    .Build();
  return info;
}

// Numbers follow the declaration order, with the plain tail ahead of the members that can be null.
// Leaf serves both as a single member and as a list element, so a change to Leaf's registration
// also changes what a Holder contains.
const ClassInfo& Holder::Class() {
  static const ClassInfo info = ClassInfo::Of<Holder>("Holder", ProtoContractAttribute())
                                    .Field("tail", &Holder::tail, ProtoMemberAttribute(1))
                                    .Field("leaf", &Holder::leaf, ProtoMemberAttribute(2))
                                    .Field("leaves", &Holder::leaves, ProtoMemberAttribute(3))
                                    .Field("scores", &Holder::scores, ProtoMemberAttribute(4))
                                    .Field("numbers", &Holder::numbers, ProtoMemberAttribute(5))
                                    .Field("names", &Holder::names, ProtoMemberAttribute(6))
                                    .Build();
  return info;
}

// The numbers run from 1 to 11 and then jump to 254 for the last member, one below the 255 that
// WideIndex uses. Keep the gap: it covers both a high number and numbers that do not follow each
// other.
const ClassInfo& Scalars::Class() {
  static const ClassInfo info = ClassInfo::Of<Scalars>("Scalars", ProtoContractAttribute())
                                    .Field("u8", &Scalars::u8, ProtoMemberAttribute(1))
                                    .Field("i16", &Scalars::i16, ProtoMemberAttribute(2))
                                    .Field("i64", &Scalars::i64, ProtoMemberAttribute(3))
                                    .Field("u16", &Scalars::u16, ProtoMemberAttribute(4))
                                    .Field("u32", &Scalars::u32, ProtoMemberAttribute(5))
                                    .Field("u64", &Scalars::u64, ProtoMemberAttribute(6))
                                    .Field("f32", &Scalars::f32, ProtoMemberAttribute(7))
                                    .Field("f64", &Scalars::f64, ProtoMemberAttribute(8))
                                    .Field("money", &Scalars::money, ProtoMemberAttribute(9))
                                    .Field("flag", &Scalars::flag, ProtoMemberAttribute(10))
                                    .Field("letter", &Scalars::letter, ProtoMemberAttribute(11))
                                    .Field("when", &Scalars::when, ProtoMemberAttribute(254))
                                    .Build();
  return info;
}

// The number 255 is the point of this class. Any lower number would turn it into an ordinary
// contract and the refusal would no longer be tested.
const ClassInfo& WideIndex::Class() {
  static const ClassInfo info = ClassInfo::Of<WideIndex>("WideIndex", ProtoContractAttribute())
                                    .Field("x", &WideIndex::x, ProtoMemberAttribute(255))
                                    .Build();
  return info;
}

// Both members claim number 3 on purpose, so the numbers cannot tell a from b. Do not renumber
// them.
const ClassInfo& TwiceIndexed::Class() {
  static const ClassInfo info = ClassInfo::Of<TwiceIndexed>("TwiceIndexed", ProtoContractAttribute())
                                    .Field("a", &TwiceIndexed::a, ProtoMemberAttribute(3))
                                    .Field("b", &TwiceIndexed::b, ProtoMemberAttribute(3))
                                    .Build();
  return info;
}

// The marker and the number are ordinary here; what sets the class apart is the declared type of
// its member, ProtoBuf::Object, which names no concrete kind.
const ClassInfo& Loose::Class() {
  static const ClassInfo info = ClassInfo::Of<Loose>("Loose", ProtoContractAttribute())
                                    .Field("anything", &Loose::anything, ProtoMemberAttribute(1))
                                    .Build();
  return info;
}

// The member has a number but the class passes no contract attribute, so the missing marker is the
// only irregular thing about it.
const ClassInfo& Unmarked::Class() {
  static const ClassInfo info =
      ClassInfo::Of<Unmarked>("Unmarked", std::nullopt).Field("x", &Unmarked::x, ProtoMemberAttribute(1)).Build();
  return info;
}

}  // namespace enginetest
