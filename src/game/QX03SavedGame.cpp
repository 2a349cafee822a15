#include "game/QX03SavedGame.h"

namespace game {

const ProtoBuf::ClassInfo& QX03SavedGame::Class() {
  using ProtoBuf::ProtoMemberAttribute;
  static const ProtoBuf::ClassInfo info =
      ProtoBuf::ClassInfo::Of<QX03SavedGame>("QX03SavedGame", ProtoBuf::ProtoContractAttribute("QX03SavedGame"))
          .Field("version", &QX03SavedGame::version, ProtoMemberAttribute(1))
          .Field("diff", &QX03SavedGame::diff, ProtoMemberAttribute(2))
          .Field("gridNum", &QX03SavedGame::gridNum, ProtoMemberAttribute(3))
          .Field("lineNum", &QX03SavedGame::lineNum, ProtoMemberAttribute(4))
          .Field("lanes", &QX03SavedGame::lanes, ProtoMemberAttribute(5))
          .Field("skewer", &QX03SavedGame::skewer, ProtoMemberAttribute(6))
          .Field("customers", &QX03SavedGame::customers, ProtoMemberAttribute(7))
          .Field("nowPlayerId", &QX03SavedGame::nowPlayerId, ProtoMemberAttribute(8))
          .Field("playerId", &QX03SavedGame::playerId, ProtoMemberAttribute(9))
          .Field("maxPlayerNum", &QX03SavedGame::maxPlayerNum, ProtoMemberAttribute(10))
          .Field("playerNum", &QX03SavedGame::playerNum, ProtoMemberAttribute(11))
          .Field("playerCmpNum", &QX03SavedGame::playerCmpNum, ProtoMemberAttribute(12))
          .Field("createPlayerNum", &QX03SavedGame::createPlayerNum, ProtoMemberAttribute(13))
          .Field("score", &QX03SavedGame::score, ProtoMemberAttribute(14))
          .Field("hintsLeft", &QX03SavedGame::hintsLeft, ProtoMemberAttribute(15))
          .Field("noviceIndex", &QX03SavedGame::noviceIndex, ProtoMemberAttribute(16))
          .Field("noviceStep", &QX03SavedGame::noviceStep, ProtoMemberAttribute(17))
          .Field("generator", &QX03SavedGame::generator, ProtoMemberAttribute(18))
          .Field("bestBefore", &QX03SavedGame::bestBefore, ProtoMemberAttribute(19))
          .Build();
  return info;
}

}  // namespace game
