#pragma once
// Base of row classes: class R : public MTableRow<R>, with a static Class() registration
// (see serializer/ClassInfo.h) carrying a ProtoContractAttribute and a KeyString. Rows are
// made with std::make_shared. Members with a ProtoMemberAttribute are stored in the table
// file; the others live only in memory.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/serializer/Serializer.h"
#include "engine/table/ECompare.h"
#include "engine/table/GameMasterRealm.h"
#include "engine/table/IMTableRow.h"
#include "engine/table/RowJson.h"

namespace engine {

template <class T>
class MTableRow : public IMTableRow, public IProtoModel {
 public:
  // The row as JSON text (see RowJson.h).
  virtual std::string ToString() const { return RowJson(ProtoBuf::ClassOf<T>(), Self()); }
  Bytes ToBytes() const override { return ProtoBuf::Serializer::Serialize(*Self()); }
  void Overwrite(std::span<const uint8_t> data) override {
    ProtoBuf::Serializer::Overwrite(*const_cast<T*>(Self()), data);
  }
  std::string KeyString() const override = 0;
  void Save(bool isSaveToFile) override {
    GameMasterRealm::AddObject(shared_from_this());
    if (isSaveToFile) GameMasterRealm::GetTable<T>().SaveToFile();
  }
  // Deleting a key that is not in the table does nothing, not even a save.
  void Delete(bool isSaveToFile) override {
    Table& table = GameMasterRealm::GetTable<T>();
    if (table.Remove(KeyString()) && isSaveToFile) table.SaveToFile();
  }
  const RowClass& OwnRowClass() const override { return RowClassOf<T>(); }

  static std::shared_ptr<T> ToObject(std::span<const uint8_t> data) {
    return ProtoBuf::Serializer::Deserialize<T>(data);
  }

  template <class K>
  static std::shared_ptr<T> FindData(const K& cacheKey) {
    return GameMasterRealm::GetTable<T>().template FindData<T>(cacheKey);
  }
  static std::vector<std::shared_ptr<T>> FindListData() {
    return GameMasterRealm::GetTable<T>().template FindListData<T>();
  }
  template <class V>
  static std::shared_ptr<T> FindDataByField(const V& value, const std::string& fieldName, ECompare eCompare) {
    return GameMasterRealm::GetTable<T>().template FindDataByField<T>(value, fieldName, eCompare);
  }
  template <class V>
  static std::vector<std::shared_ptr<T>> FindListDataByField(const V& value, const std::string& fieldName,
                                                             ECompare eCompare) {
    return GameMasterRealm::GetTable<T>().template FindListDataByField<T>(value, fieldName, eCompare);
  }
  template <class Predicate>
  static std::shared_ptr<T> First(Predicate predicate) {
    return GameMasterRealm::GetTable<T>().template First<T>(predicate);
  }
  static std::shared_ptr<T> First() { return GameMasterRealm::GetTable<T>().template First<T>(); }
  template <class Predicate>
  static std::vector<std::shared_ptr<T>> Where(Predicate predicate) {
    return GameMasterRealm::GetTable<T>().template Where<T>(predicate);
  }

 private:
  const T* Self() const { return static_cast<const T*>(this); }
};

}  // namespace engine
