#pragma once
// One table: rows of one row class by key, kept in insertion order (a replaced row keeps its
// place), loaded from and saved to the class's table file.
//
// Table file: "DB/" + the contract marker's table name, or "DB/" + simple class name +
// ".table" when the marker names none, under the marker's folder. One standard Base64 line
// per row encoding, lines separated by a single line feed, none after the last; an empty
// table is an empty file. Saving writes a temporary file beside it and renames it over the
// old one only when it is complete, so a crash or a failure at any moment leaves the old
// rows or the new ones, never a mix or nothing.
#include <charconv>
#include <exception>
#include <functional>
#include <list>
#include <locale>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serializer/ClassInfo.h"
#include "engine/table/ECompare.h"
#include "engine/table/IMTableRow.h"
#include "engine/table/RowIndex.h"

namespace engine {

class Table {
 public:
  using Row = std::shared_ptr<IMTableRow>;
  using Item = std::pair<std::string, Row>;

  // Forms the file path from the class's contract marker and loads the file. Throws when the
  // class has no contract marker, a line is not Base64, or two lines have the same key.
  explicit Table(const RowClass& t);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void InitTableFromFile(const RowClass& t);
  // Rewrites the file from the rows in memory. A row that cannot be encoded stops the save
  // with a ProtoBuf::ProtoException; the file then keeps its old content.
  void SaveToFile();

  // A key already present throws std::invalid_argument.
  void Add(const std::string& key, Row value);
  void Add(const Item& item) { Add(item.first, item.second); }
  bool ContainsKey(const std::string& key) const { return tableIndex_.find(key) != nullptr; }
  bool Remove(const std::string& key);
  // Removes the item's key whatever row is stored under it.
  bool Remove(const Item& item) { return Remove(item.first); }
  // The key is present and holds this very row object.
  bool Contains(const Item& item) const;
  bool TryGetValue(const std::string& key, Row& value) const;
  void Clear();
  // Not implemented: always throws std::logic_error.
  void CopyTo(std::vector<Item>& array, int arrayIndex) const;

  // Key and row pairs in iteration order.
  auto begin() const { return table.begin(); }
  auto end() const { return table.end(); }
  // The row under the key; a missing key throws std::out_of_range.
  const Row& operator[](const std::string& key) const;
  // Stores the row, replacing any row under that key in its place.
  void Set(const std::string& key, Row value);
  std::vector<std::string> Keys() const;
  std::vector<Row> Values() const;
  size_t Count() const { return table.size(); }
  bool IsReadOnly() const { return false; }

  // The row stored under the text form of cacheKey (decimal digits for numbers), or null.
  template <class T, class K>
  std::shared_ptr<T> FindData(const K& cacheKey) const {
    Row row;
    return TryGetValue(KeyText(cacheKey), row) ? std::dynamic_pointer_cast<T>(row) : nullptr;
  }
  // Typed results show a row that is not a T as null.
  template <class T>
  std::vector<std::shared_ptr<T>> FindListData() const {
    return Where<T>([](const std::shared_ptr<T>&) { return true; });
  }
  template <class T>
  std::shared_ptr<T> First() const {
    return table.empty() ? nullptr : std::dynamic_pointer_cast<T>(table.front().second);
  }
  template <class T, class Predicate>
  std::shared_ptr<T> First(Predicate predicate) const {
    for (const Item& item : table) {
      auto row = std::dynamic_pointer_cast<T>(item.second);
      if (predicate(row)) return row;
    }
    return nullptr;
  }
  template <class T, class Predicate>
  std::vector<std::shared_ptr<T>> Where(Predicate predicate) const {
    std::vector<std::shared_ptr<T>> out;
    for (const Item& item : table) {
      auto row = std::dynamic_pointer_cast<T>(item.second);
      if (predicate(row)) out.push_back(row);
    }
    return out;
  }

  // Rows whose field fieldName compares to value as eCompare says, by V's natural ordering
  // (text by the collation of the C++ global locale). Only a field declared exactly as V
  // matches (a nullable text field counts as std::string); any other V gives no rows. An
  // unknown field name (checked only when there are rows), an absent field value, or a
  // row of another class throws.
  template <class T, class V>
  std::shared_ptr<T> FindDataByField(const V& value, const std::string& fieldName, ECompare eCompare) const {
    auto found = MatchByField<T>(value, fieldName, eCompare, true);
    return found.empty() ? nullptr : found.front();
  }
  template <class T, class V>
  std::vector<std::shared_ptr<T>> FindListDataByField(const V& value, const std::string& fieldName,
                                                      ECompare eCompare) const {
    return MatchByField<T>(value, fieldName, eCompare, false);
  }

  // The rows by key, in iteration order.
  std::list<Item> table;
  // The row class's public fields by name.
  std::map<std::string, const ProtoBuf::MemberDescriptor*> fiedlInfos;
  // The formatted path of the table file.
  std::string path;

 private:
  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>) {
      char text[64];
      const auto result = std::to_chars(text, text + sizeof text, key);
      return std::string(text, result.ptr);
    } else {
      return std::string(key);
    }
  }

  // Indexes the rows appended unindexed after the first `before` ones; a key already present
  // drops the rows from it on and throws, as Add would have; otherwise failure, if any, is thrown.
  void IndexAppended(size_t before, std::exception_ptr failure);
  const ProtoBuf::MemberDescriptor& FieldNamed(const std::string& fieldName) const;
  const void* RowObject(const IMTableRow& row) const;
  // The field's value, or std::invalid_argument when it is absent.
  static ProtoBuf::ProtoValue PresentValue(const ProtoBuf::MemberDescriptor& field, const void* obj);

  template <class V>
  static bool DeclaredAs(const ProtoBuf::MemberDescriptor& field) {
    if constexpr (std::is_same_v<V, std::string>) return field.type.membertype == typeid(ProtoBuf::NullableString);
    return field.type.membertype == typeid(V);
  }

  template <class V>
  static int Order(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, std::string>) {
      const auto& collate = std::use_facet<std::collate<char>>(std::locale());
      return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
    } else {
      if (a < b) return -1;
      if (b < a) return 1;
      return 0;
    }
  }

  template <class T, class V>
  std::vector<std::shared_ptr<T>> MatchByField(const V& value, const std::string& fieldName, ECompare eCompare,
                                               bool firstOnly) const {
    std::vector<std::shared_ptr<T>> out;
    for (const Item& item : table) {
      const ProtoBuf::MemberDescriptor& field = FieldNamed(fieldName);
      if (!DeclaredAs<V>(field)) continue;
      ProtoBuf::ProtoValue held = PresentValue(field, RowObject(*item.second));
      using Stored = std::conditional_t<std::is_same_v<V, std::string>, ProtoBuf::NullableString, V>;
      if constexpr (std::is_same_v<V, std::string>) {
        if (!Matches(Order<V>(*ProtoBuf::ProtoTraits<Stored>::FromValue(std::move(held)), value), eCompare)) continue;
      } else {
        if (!Matches(Order<V>(ProtoBuf::ProtoTraits<Stored>::FromValue(std::move(held)), value), eCompare)) continue;
      }
      out.push_back(std::dynamic_pointer_cast<T>(item.second));
      if (firstOnly) break;
    }
    return out;
  }

  const RowClass* rowClass_;
  RowIndex<std::list<Item>::iterator> tableIndex_;
};

}  // namespace engine
