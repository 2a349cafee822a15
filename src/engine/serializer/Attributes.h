#pragma once
// The markers a class registration carries (see ClassInfo.h).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/FileManage.h"

namespace ProtoBuf {

// Marks a class as a contract class: its objects can be encoded. The table store reads the
// table name and the folder of the class's table file from it.
struct ProtoContractAttribute {
  ProtoContractAttribute() = default;
  explicit ProtoContractAttribute(std::string tableName) : mTableName(std::move(tableName)) {}
  ProtoContractAttribute(std::string tableName, engine::FileManage::DirectoryType directoryType)
      : mTableName(std::move(tableName)), mDirectoryType(directoryType) {}

  std::optional<std::string> mTableName;
  engine::FileManage::DirectoryType mDirectoryType = engine::FileManage::DirectoryType::ASSETS;
};

// Marks a member as stored, under a member index. Indices must be 0..254 and unique in the
// class; the class model refuses anything else, since such data would not read back.
struct ProtoMemberAttribute {
  explicit ProtoMemberAttribute(uint16_t index) : mIndex(index) {}
  uint16_t mIndex;
};

// Leaves a member out of a table row's JSON text (and only out of that).
struct JosnNonSerializedAttribute {};

}  // namespace ProtoBuf
