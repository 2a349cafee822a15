/*
 * Builds the row class's registration on the first call and returns that same object from then on.
 */
#include "engine/table/MGameConfig.h"

namespace engine {

const ProtoBuf::ClassInfo& MGameConfig::Class() {
  using ProtoBuf::ProtoMemberAttribute;
  // Must stay one static object: the traits compare registration addresses to decide whether an
  // object is of the expected class.
  static const ProtoBuf::ClassInfo info =
      ProtoBuf::ClassInfo::Of<MGameConfig>("MGameConfig", ProtoBuf::ProtoContractAttribute("MGameConfig"))
          .Field("id", &MGameConfig::id, ProtoMemberAttribute(1))
          .Field("starCount", &MGameConfig::starCount, ProtoMemberAttribute(2))
          .Field("bestScore", &MGameConfig::bestScore, ProtoMemberAttribute(3))
          .Field("stage", &MGameConfig::stage, ProtoMemberAttribute(4))
          .Field("costRevive", &MGameConfig::costRevive)
          .Build();
  return info;
}

}  // namespace engine
