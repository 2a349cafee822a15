#pragma once
// What every table row offers, and how the store knows a row class at run time.
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/io/Bytes.h"
#include "engine/serializer/ClassInfo.h"

namespace engine {

class IMTableRow;

// Every model that encodes itself with the serializer.
class IProtoModel {
 public:
  virtual ~IProtoModel() = default;
  virtual Bytes ToBytes() const = 0;
  virtual void Overwrite(std::span<const uint8_t> data) = 0;
};

// A row class as the store needs it: its registration (simple name, contract marker, public
// fields, factory) and the step from a freshly decoded object to a row.
struct RowClass {
  const ProtoBuf::ClassInfo& (*classInfo)();
  std::shared_ptr<IMTableRow> (*toRow)(const std::shared_ptr<void>& decoded);
  // The row's own object as its class's member accessors expect it; null for a row of
  // another class.
  const void* (*objectOf)(const IMTableRow& row);
  // The row as the model that encodes it, or null when it is none.
  const IProtoModel* (*modelOf)(const IMTableRow& row);
};

// Rows are always owned by std::shared_ptr (make them with std::make_shared): a table holds
// the row objects themselves, shared with whoever else refers to them.
class IMTableRow : public std::enable_shared_from_this<IMTableRow> {
 public:
  virtual ~IMTableRow() = default;
  // The row's key within its table.
  virtual std::string KeyString() const = 0;
  // Puts this row into its table; optionally saves the table file.
  virtual void Save(bool isSaveToFile) = 0;
  // Removes this row's key from its table; optionally saves the table file.
  virtual void Delete(bool isSaveToFile) = 0;
  // The row's own class, which names its table.
  virtual const RowClass& OwnRowClass() const = 0;
};

// The registration of row class T (its class tree searched only for rows of other classes).
template <class T>
const RowClass& RowClassOf() {
  static const RowClass rowClass{&ProtoBuf::ClassOf<T>,
                                 [](const std::shared_ptr<void>& decoded) -> std::shared_ptr<IMTableRow> {
                                   return std::static_pointer_cast<T>(decoded);
                                 },
                                 [](const IMTableRow& row) -> const void* { return dynamic_cast<const T*>(&row); },
                                 [](const IMTableRow& row) -> const IProtoModel* {
                                   // A row of exactly T, the usual case, needs no search of the class tree.
                                   if (typeid(row) == typeid(T)) return static_cast<const T*>(&row);
                                   return dynamic_cast<const IProtoModel*>(&row);
                                 }};
  return rowClass;
}

}  // namespace engine
