#pragma once
// The declared kinds a contract member can have besides numbers, text and nested objects.
//
// Nullable members are std::optional (text, collections) or std::shared_ptr (nested contract
// objects): absent is distinct from empty, and the encoding keeps the difference for text only
// in one direction (an empty text reads back absent).
//   std::optional<std::string>        text
//   std::optional<Array<E>>           array (a sequence of fixed length once made)
//   std::optional<std::vector<E>>     list
//   std::optional<Map<K, V>>          map, enumerated in insertion order
//   std::shared_ptr<C>                nested object of contract class C
//   Object                            the universal type, which the writer refuses
#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/serializer/ProtoException.h"

namespace ProtoBuf {

using NullableString = std::optional<std::string>;

template <class E>
class Array : public std::vector<E> {
 public:
  using std::vector<E>::vector;
};

// A map that keeps its entries in insertion order, so encodings are the same on every run.
template <class K, class V>
class Map {
 public:
  using Entry = std::pair<K, V>;

  // Adds an entry; a key already present is a failure.
  void Add(K key, V value) {
    if (index_.count(key)) throw ProtoException("An item with the same key has already been added.");
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Stores under the key, replacing the value of a present key in its place.
  void Set(K key, V value) {
    auto found = index_.find(key);
    if (found == index_.end())
      Add(std::move(key), std::move(value));
    else
      entries_[found->second].second = std::move(value);
  }
  const V* Find(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const Map& a, const Map& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<K, size_t> index_;
};

// A member that may hold any value. Nothing says how to encode "anything", so the writer
// refuses it ("Object type is not supported.") and the reader skips it with the same failure.
struct Object {
  std::any value;
};

}  // namespace ProtoBuf
