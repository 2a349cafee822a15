/*
 * Builds the model of a contract class on first request and returns that same model afterwards.
 * The static look-ups all pass through ModelOf on one shared instance. That instance owns the
 * models, so pointers obtained earlier dangle after Dispose, and the next look-up starts again
 * with an empty map.
 */
#include "engine/serializer/MemberManager.h"

namespace ProtoBuf {
namespace {
std::unique_ptr<MemberManager>& Shared() {
  static std::unique_ptr<MemberManager> instance;
  return instance;
}
}  // namespace

MemberManager& MemberManager::Instance() {
  if (!Shared()) Shared() = std::make_unique<MemberManager>();
  return *Shared();
}

void MemberManager::Dispose() { Shared().reset(); }

ClassModel* MemberManager::ModelOf(const ClassInfo& type) {
  if (!type.contract) return nullptr;
  if (&type == lastType_) return lastModel_;
  auto found = models_.find(type.simpleName);
  if (found == models_.end()) {
    // The model is built before the map is touched, so a constructor that throws leaves no entry
    // and the next call tries again.
    found = models_.emplace(type.simpleName, std::make_unique<ClassModel>(type)).first;
  } else if (&found->second->Type() != &type) {
    throw ProtoException("Class name " + type.simpleName + " is already used by another contract class.");
  }
  // Remembered only after the name check has passed. The cached pointer survives map growth
  // because each model has its own allocation.
  lastType_ = &type;
  lastModel_ = found->second.get();
  return lastModel_;
}

ProtoMemberInfo* MemberManager::GetMemberInfo(const ClassInfo& type, uint16_t index) {
  ClassModel* model = Instance().ModelOf(type);
  return model ? model->GetMemberInfoByIndex(index) : nullptr;
}

const std::vector<ProtoMemberInfo*>* MemberManager::GetMemberInfos(const ClassInfo& type) {
  ClassModel* model = Instance().ModelOf(type);
  return model ? &model->GetMemberInfos() : nullptr;
}

}  // namespace ProtoBuf
