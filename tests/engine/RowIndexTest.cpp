/*
 * Tests a hash index from text keys to iterators into a list that the test owns. The list holds
 * the rows and the index only points at them, which works because list iterators stay valid while
 * other rows come and go. One test compares a long random run with a map, the other covers
 * indexing a whole run at once.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <random>
#include <string>

#include "engine/table/RowIndex.h"

namespace enginetest {
namespace {
using Order = std::list<std::pair<std::string, int>>;
using Index = engine::RowIndex<Order::iterator>;

// Adds, finds and removes thousands of keys (growing the array several times and removing
// from the middle of probe runs) and checks every step against std::map.
TEST(RowIndexTest, AgreesWithAMapThroughAddsAndRemoves) {
  Order order;
  Index index;
  std::map<std::string, int> expected;
  // The fixed seed makes a failing run repeatable.
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const std::string key = std::to_string(random() % 3000);
    if (random() % 3 != 0) {
      order.emplace_back(key, step);
      auto [slot, added] = index.try_emplace(order.back().first);
      EXPECT_EQ(added, expected.count(key) == 0) << key;
      if (added) {
        *slot = std::prev(order.end());
        expected[key] = step;
      } else {
        // The key was already indexed, so its new row is taken back and the list keeps one row per
        // key.
        order.pop_back();
      }
    } else {
      Order::iterator place;
      // Besides forgetting the key, erase hands back the stored iterator, which is then used to
      // remove the row.
      const bool removed = index.erase(key, place);
      ASSERT_EQ(removed, expected.erase(key) == 1) << key;
      if (removed) {
        EXPECT_EQ(place->first, key);
        order.erase(place);
      }
    }
  }
  ASSERT_EQ(index.size(), expected.size());
  for (int k = 0; k < 3000; ++k) {
    const std::string key = std::to_string(k);
    const auto* found = index.find(key);
    auto want = expected.find(key);
    ASSERT_EQ(found != nullptr, want != expected.end()) << key;
    if (found) {
      EXPECT_EQ((*found)->second, want->second);
    }
  }
  index.clear();
  EXPECT_EQ(index.find("1"), nullptr);
}

TEST(RowIndexTest, IndexingARunStopsAtTheFirstKnownKey) {
  Order order{{"a", 0}};
  Index index;
  *index.try_emplace("a").first = order.begin();
  for (const char* key : {"b", "c", "a", "d"}) order.emplace_back(key, 1);
  // Starts at "b", since "a" is already indexed. "b" and "c" go in, then the second "a" stops the
  // run and its position, 3, is returned.
  const auto stop = index.insert_all(std::next(order.begin()), 4);
  ASSERT_NE(stop, order.end());
  EXPECT_EQ(stop, std::next(order.begin(), 3));
  EXPECT_EQ(index.size(), 3u);
  EXPECT_NE(index.find("c"), nullptr);
  EXPECT_EQ(index.find("d"), nullptr);  // after the known key: left out

  Order fresh;
  Index all;
  for (int i = 0; i < 1000; ++i) fresh.emplace_back(std::to_string(i), i);
  // When no key was known before, the end of the list comes back.
  EXPECT_EQ(all.insert_all(fresh.begin(), fresh.size()), fresh.end());
  EXPECT_EQ((*all.find("999"))->second, 999);
}

}  // namespace
}  // namespace enginetest
