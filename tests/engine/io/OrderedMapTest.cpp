/*
 * Checks the enumeration order of OrderedMap and OrderedSet, which follows slots and not keys. New
 * keys are appended until a removal frees a slot; then the slot freed last is filled first.
 * Anything that stores or compares the enumerated order depends on this rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/OrderedMap.h"
#include "engine/io/OrderedSet.h"

namespace eng {
namespace {

template <class K, class V>
std::vector<K> Keys(const OrderedMap<K, V>& m) {
    std::vector<K> out;
    for (const auto& [k, v] : m)
        out.push_back(k);
    return out;
}

TEST(OrderedMap, EnumeratesInFirstInsertionOrderAndKeepsPlaceOnReassign) {
    OrderedMap<int, std::string> m;
    m.Set(30, "a");
    m.Set(10, "b");
    m.Set(20, "c");
    // Setting an existing key changes its value but not its place, so 30 stays first.
    m.Set(30, "d");
    EXPECT_EQ(Keys(m), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(*m.Find(30), "d");
    EXPECT_EQ(m.Count(), 3u);
}

TEST(OrderedMap, NewKeyTakesTheRemovedSlot) {
    OrderedMap<int, int> m;
    m.Set(1, 0);
    m.Set(2, 0);
    m.Set(3, 0);
    EXPECT_TRUE(m.Remove(2));
    m.Set(9, 0);
    EXPECT_EQ(Keys(m), (std::vector<int>{1, 9, 3}));
}

TEST(OrderedMap, MostRecentlyFreedSlotIsReusedFirst) {
    OrderedMap<int, int> m;
    for (int k : {1, 2, 3, 4})
        m.Set(k, k);
    m.Remove(1);
    m.Remove(3);
    // After removing 1 and then 3, the slots read free, 2, free, 4. The free ones are handed out
    // last in, first out, and 9 finds none left.
    m.Set(7, 0);  // takes 3's slot
    m.Set(8, 0);  // takes 1's slot
    m.Set(9, 0);  // appended
    EXPECT_EQ(Keys(m), (std::vector<int>{8, 2, 7, 4, 9}));
    EXPECT_FALSE(m.Remove(1));
}

TEST(OrderedMap, ClearResetsTheSlots) {
    OrderedMap<int, int> m;
    for (int k : {1, 2, 3})
        m.Set(k, k);
    m.Remove(1);
    m.Clear();
    // Clear also has to forget the slot freed by removing 1, so that 5 and 6 fill the map from its
    // start.
    m.Set(5, 0);
    m.Set(6, 0);
    EXPECT_EQ(Keys(m), (std::vector<int>{5, 6}));
}

TEST(OrderedMap, TryAddLeavesExistingEntries) {
    OrderedMap<std::string, int> m;
    EXPECT_TRUE(m.TryAdd("a", 1));
    EXPECT_FALSE(m.TryAdd("a", 2));
    EXPECT_EQ(m.GetOr("a", 0), 1);
    EXPECT_EQ(m.GetOr("b", -1), -1);
}

TEST(OrderedMap, CopiesKeepOrderAndAreIndependent) {
    OrderedMap<int, int> a;
    for (int k : {4, 5, 6})
        a.Set(k, k);
    a.Remove(5);
    OrderedMap<int, int> b;
    // Gives the target an entry of its own, which the assignment must drop.
    b.Set(1, 1);
    b = a;
    b.Set(7, 7);  // takes the freed slot in the copy only
    EXPECT_EQ(Keys(b), (std::vector<int>{4, 7, 6}));
    EXPECT_EQ(Keys(a), (std::vector<int>{4, 6}));
}

TEST(OrderedSet, FollowsTheMapOrder) {
    OrderedSet<int> s;
    EXPECT_TRUE(s.Add(3));
    EXPECT_TRUE(s.Add(1));
    EXPECT_FALSE(s.Add(3));
    EXPECT_TRUE(s.Add(2));
    s.Remove(1);
    // Takes the place of the removed 1, between 3 and 2.
    s.Add(5);
    EXPECT_EQ(s.ToList(), (std::vector<int>{3, 5, 2}));
}

}  // namespace
}  // namespace eng
