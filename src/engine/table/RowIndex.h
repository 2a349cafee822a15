#pragma once
// A table's key index: key to the row's place in the table's order (an iterator whose
// element's `first` is the key). Open addressing with linear probing over one flat array of
// slots, each the key's hash and the place, so a look-up walks contiguous memory, compares
// keys only on equal hashes, and adding a key allocates nothing unless the array grows. The
// keys themselves live once, in the table's order.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

template <class Place>
class RowIndex {
 public:
  RowIndex() = default;
  RowIndex(const RowIndex&) = delete;
  RowIndex& operator=(const RowIndex&) = delete;

  size_t size() const { return size_; }

  // Room for count keys without growing.
  void reserve(size_t count) {
    if (count > Limit(capacity_)) Resize(CapacityFor(count));
  }

  // The place stored under the key, or null.
  const Place* find(std::string_view key) const {
    const size_t i = SlotOf(key);
    return i == kMissing ? nullptr : &slots_[i].place;
  }

  // The slot for the key: its place and true when the key was missing (the caller must then
  // store the place at once), or the stored place and false.
  std::pair<Place*, bool> try_emplace(std::string_view key) {
    reserve(size_ + 1);
    return Emplace(key, HashOf(key));
  }

  // Indexes count places from first on, each under its element's key, in order. Stops at the
  // first key already present and returns that place (the ones after it stay unindexed);
  // returns the place after the last one when every key was new. The slots of a batch are
  // fetched ahead so their cache misses overlap instead of costing one after another.
  Place insert_all(Place first, size_t count) {
    reserve(size_ + count);
    constexpr size_t kBatch = 16;
    Place places[kBatch];
    size_t hashes[kBatch];
    while (count > 0) {
      const size_t batch = count < kBatch ? count : kBatch;
      for (size_t j = 0; j < batch; ++j, ++first) {
        places[j] = first;
        hashes[j] = HashOf(first->first);
        __builtin_prefetch(&slots_[hashes[j] & (capacity_ - 1)]);
      }
      for (size_t j = 0; j < batch; ++j) {
        std::pair<Place*, bool> slot = Emplace(places[j]->first, hashes[j]);
        if (!slot.second) return places[j];
        *slot.first = places[j];
      }
      count -= batch;
    }
    return first;
  }

  // Takes the key out and gives its place; false when it was missing.
  bool erase(std::string_view key, Place& place) {
    size_t hole = SlotOf(key);
    if (hole == kMissing) return false;
    place = slots_[hole].place;
    // Backward shift: move later slots of the run into the hole so no probe run is broken.
    for (size_t i = Next(hole); slots_[i].hash != kEmpty; i = Next(i)) {
      const size_t home = slots_[i].hash & (capacity_ - 1);
      // The slot may fill the hole when the hole lies between its home and it.
      if (((i - home) & (capacity_ - 1)) >= ((i - hole) & (capacity_ - 1))) {
        slots_[hole] = slots_[i];
        hole = i;
      }
    }
    slots_[hole].hash = kEmpty;
    --size_;
    return true;
  }

  void clear() {
    slots_.reset();
    capacity_ = 0;
    size_ = 0;
  }

 private:
  struct Slot {
    size_t hash = kEmpty;
    Place place{};
  };
  static constexpr size_t kEmpty = 0;
  static constexpr size_t kMissing = ~size_t{0};

  size_t Next(size_t i) const { return (i + 1) & (capacity_ - 1); }
  // try_emplace with the key's hash, room already reserved.
  std::pair<Place*, bool> Emplace(std::string_view key, size_t hash) {
    size_t i = hash & (capacity_ - 1);
    for (;; i = Next(i)) {
      Slot& slot = slots_[i];
      if (slot.hash == kEmpty) break;
      if (slot.hash == hash && slot.place->first == key) return {&slot.place, false};
    }
    slots_[i].hash = hash;
    ++size_;
    return {&slots_[i].place, true};
  }
  size_t SlotOf(std::string_view key) const {
    if (size_ == 0) return kMissing;
    const size_t hash = HashOf(key);
    for (size_t i = hash & (capacity_ - 1);; i = Next(i)) {
      if (slots_[i].hash == kEmpty) return kMissing;
      if (slots_[i].hash == hash && slots_[i].place->first == key) return i;
    }
  }

  // Never kEmpty, so a slot's hash also says whether it is taken.
  static size_t HashOf(std::string_view key) {
    const size_t hash = std::hash<std::string_view>{}(key);
    return hash == kEmpty ? 1 : hash;
  }
  // At most three quarters full keeps probe runs short.
  static size_t Limit(size_t capacity) { return capacity - capacity / 4; }
  static size_t CapacityFor(size_t count) {
    size_t capacity = 16;
    while (Limit(capacity) < count) capacity *= 2;
    return capacity;
  }

  void Resize(size_t capacity) {
    std::unique_ptr<Slot[]> old = std::exchange(slots_, std::make_unique<Slot[]>(capacity));
    const size_t oldCapacity = std::exchange(capacity_, capacity);
    for (size_t j = 0; j < oldCapacity; ++j) {
      if (old[j].hash == kEmpty) continue;
      size_t i = old[j].hash & (capacity_ - 1);
      while (slots_[i].hash != kEmpty) i = Next(i);
      slots_[i] = old[j];
    }
  }

  std::unique_ptr<Slot[]> slots_;
  size_t capacity_ = 0;
  size_t size_ = 0;
};

}  // namespace engine
