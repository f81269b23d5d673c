/*
 * Checks a dictionary whose records stand in a public list, in insertion order, while lookups go
 * by key through an index. Records arrive either through Add and Set or by filling the list
 * directly; after a direct fill the tests call AfterLoad before any lookup, so that the index
 * matches the new list. Small helpers build the starting contents, copy out the enumeration order
 * and turn exceptions into text. Many tests check lookup and enumeration together, because a
 * change has to keep the list and the index in step.
 */
#include "foundation/SerializableDictionary.h"

#include "field/GrassLevel.h"
#include "platform/Math.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Prices = SerializableDictionary<GrassLevel, float>;
using Names = SerializableDictionary<std::string, std::string>;
using Pairs = std::vector<Names::Pair>;

// A price list as a content loader leaves it: the records in place, then the after-load hook.
Prices LoadedPrices() {
    Prices prices;
    for (int kind = 0; kind < GRASS_LEVEL_COUNT; ++kind) {
        // Prices rise by 1.5 per kind: the first costs 1.5, the third 1.5 * 3 = 4.5 and the sixth
        // 9.0. Each price is different, so an answer from the wrong record shows.
        prices.list.emplace_back(static_cast<GrassLevel>(kind), 1.5f * static_cast<float>(kind + 1));
    }
    prices.AfterLoad();
    return prices;
}

Names ThreeNames() {
    Names names;
    names.Add("a", "apple");
    names.Add("b", "birch");
    names.Add("c", "clover");
    return names;
}

Pairs Enumerate(const Names& names) {
    Pairs pairs;
    for (const Names::Pair& pair : names) pairs.push_back(pair);
    return pairs;
}

// "<kind>: <message>" of what `f` throws.
template <class F> std::string FailureOf(F&& f) {
    // The two specific types are caught before std::exception, which is a base of both; in the
    // other order they would be reported as "other". The text names the kind as well as the
    // message, so one comparison checks both.
    try {
        f();
    } catch (const std::out_of_range& error) {
        return std::string("out_of_range: ") + error.what();
    } catch (const std::invalid_argument& error) {
        return std::string("invalid_argument: ") + error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "nothing thrown";
}

TEST(SerializableDictionary, LoadedRecordsAnswerByKeyAndMissingKeysFail) {
    const Prices prices = LoadedPrices();
    EXPECT_EQ(prices.Count(), 6);
    EXPECT_FLOAT_EQ(prices[GrassLevel::LVL_3], 4.5f);

    Prices partial;
    partial.list.emplace_back(GrassLevel::LVL_1, 1.0f);
    partial.AfterLoad();
    EXPECT_EQ(FailureOf([&] { partial[GrassLevel::LVL_2]; }),
              "out_of_range: The given key was not present in the dictionary.");

    // Starts at a value that is neither the default nor a stored price, so the 0.0 below proves
    // that a failed lookup overwrites the output.
    float price = -1.0f;
    EXPECT_FALSE(partial.TryGetValue(GrassLevel::LVL_6, price));
    EXPECT_EQ(price, 0.0f);
    EXPECT_TRUE(partial.TryGetValue(GrassLevel::LVL_1, price));
    EXPECT_EQ(price, 1.0f);
}

TEST(SerializableDictionary, TryGetValueGivesTheDefaultOfEveryValueType) {
    SerializableDictionary<int, Color> colors;
    Color color = Color::White();
    EXPECT_FALSE(colors.TryGetValue(3, color));
    EXPECT_EQ(color, Color(0, 0, 0, 0));

    int target = 0;
    SerializableDictionary<std::string, int*> pointers;
    pointers.Add("t", &target);
    // Starts non-null for the same reason: the failed lookup must reset it to null.
    int* found = &target;
    EXPECT_FALSE(pointers.TryGetValue("u", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(pointers["t"], &target);
}

TEST(SerializableDictionary, AddOfAPresentKeyFailsAndChangesNothing) {
    Names names = ThreeNames();
    const std::string failure =
        "invalid_argument: An element with the same key already exists in the dictionary.";
    EXPECT_EQ(FailureOf([&] { names.Add("b", "beech"); }), failure);
    EXPECT_EQ(FailureOf([&] { names.Add(Names::Pair("b", "beech")); }), failure);
    // The refused calls must neither replace "birch" nor append a second record for the key.
    EXPECT_EQ(Enumerate(names), (Pairs{{"a", "apple"}, {"b", "birch"}, {"c", "clover"}}));
}

TEST(SerializableDictionary, SetReplacesInPlaceOrAppends) {
    Names names = ThreeNames();
    names.Set("a", "acorn");
    names.Set("d", "daisy");
    EXPECT_EQ(names["a"], "acorn");
    EXPECT_EQ(names["d"], "daisy");
    // The replaced record keeps its first place, and the new key goes to the end.
    EXPECT_EQ(Enumerate(names), (Pairs{{"a", "acorn"}, {"b", "birch"}, {"c", "clover"}, {"d", "daisy"}}));
}

TEST(SerializableDictionary, RemoveKeepsTheOtherKeysFoundAndInOrder) {
    Names names = ThreeNames();
    EXPECT_TRUE(names.Remove("a"));
    EXPECT_FALSE(names.Remove("a"));
    EXPECT_EQ(names.Count(), 2);
    EXPECT_EQ(names["b"], "birch");
    EXPECT_EQ(names["c"], "clover");
    EXPECT_FALSE(names.ContainsKey("a"));
    EXPECT_EQ(Enumerate(names), (Pairs{{"b", "birch"}, {"c", "clover"}}));

    // Positions after the removed record moved down: appending and removing again still finds the right ones.
    names.Add("d", "daisy");
    // The list is b, c, d at positions 0, 1 and 2. Removing b moves c to 0 and d to 1, so an index
    // still holding 1 for c would answer "daisy".
    EXPECT_TRUE(names.Remove("b"));
    EXPECT_EQ(names["c"], "clover");
    EXPECT_EQ(names["d"], "daisy");
}

TEST(SerializableDictionary, PairFormsLookAtTheKeyOnly) {
    Names names = ThreeNames();
    // A pair with a known key matches despite its different value, while a known value under an
    // unknown key does not. Removing by pair follows the same rule.
    EXPECT_TRUE(names.Contains({"b", "not birch"}));
    EXPECT_FALSE(names.Contains({"z", "birch"}));
    EXPECT_TRUE(names.Remove(Names::Pair("b", "not birch")));
    EXPECT_FALSE(names.ContainsKey("b"));
    EXPECT_FALSE(names.IsReadOnly());
}

TEST(SerializableDictionary, ClearForgetsEveryKey) {
    Names names = ThreeNames();
    names.Clear();
    EXPECT_EQ(names.Count(), 0);
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(names.ContainsKey(key)) << key;
    // Adding works only if the index was emptied along with the list; a leftover entry for "b"
    // would make this fail as a duplicate.
    names.Add("b", "bramble");
    EXPECT_EQ(names["b"], "bramble");
}

TEST(SerializableDictionary, CopyToNeedsRoomAfterTheIndex) {
    const Names names = ThreeNames();
    const Names::Pair untouched{"-", "-"};
    // Three records go into an array of five, so index 2 is the last that fits: 2 + 3 = 5. Index 3
    // would need six slots, and 6 lies beyond the array. A negative index is reported as a
    // different kind of error.
    struct Case {
        int arrayIndex;
        const char* failure; // null: copies
    } cases[] = {{3, "invalid_argument: arrayIndex"},
                 {6, "invalid_argument: arrayIndex"},
                 {-1, "out_of_range: Index was outside the bounds of the array."},
                 {2, nullptr}};
    for (const Case& c : cases) {
        std::array<Names::Pair, 5> array;
        array.fill(untouched);
        if (c.failure) {
            EXPECT_EQ(FailureOf([&] { names.CopyTo(array, c.arrayIndex); }), c.failure) << c.arrayIndex;
            // A refused copy must leave the array as it was, so the room has to be checked before
            // the first record is written.
            for (const auto& pair : array) EXPECT_EQ(pair, untouched) << c.arrayIndex;
            continue;
        }
        names.CopyTo(array, c.arrayIndex);
        EXPECT_EQ(array, (std::array<Names::Pair, 5>{untouched, untouched, Names::Pair{"a", "apple"},
                                                     Names::Pair{"b", "birch"}, Names::Pair{"c", "clover"}}));
    }
}

TEST(SerializableDictionary, AStoredListWithARepeatedKeyAnswersWithTheLaterRecord) {
    Names names;
    names.list = {{"a", "first"}, {"b", "birch"}, {"a", "second"}};
    names.AfterLoad();
    EXPECT_EQ(names["a"], "second");
    // Counts records, not distinct keys: the hidden first "a" is still in the list and is still
    // enumerated.
    EXPECT_EQ(names.Count(), 3);
    EXPECT_EQ(Enumerate(names), (Pairs{{"a", "first"}, {"b", "birch"}, {"a", "second"}}));
}

TEST(SerializableDictionary, KeysAndValuesAreCopies) {
    Names names = ThreeNames();
    // Taken before the next Add, so it must keep three keys while the dictionary grows to four.
    const std::vector<std::string> keys = names.Keys();
    names.Add("d", "daisy");
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(names.Values(), (std::vector<std::string>{"apple", "birch", "clover", "daisy"}));
}

TEST(SerializableDictionary, EveryLoadRebuildsTheIndexFromTheNewList) {
    Names names = ThreeNames();
    EXPECT_TRUE(names.ContainsKey("a")); // the index is built now
    names.list = {{"x", "xylem"}};
    names.AfterLoad();
    EXPECT_FALSE(names.ContainsKey("a"));
    EXPECT_EQ(names["x"], "xylem");

    Names copy = names; // a copy builds its own index over its own list
    copy.Set("y", "yarrow");
    // The copy must not write into the original's list or index.
    EXPECT_FALSE(names.ContainsKey("y"));
    EXPECT_EQ(copy["x"], "xylem");
}

TEST(SerializableDictionary, ChangingItDuringAnEnumerationFailsTheNextStep) {
    Names names = ThreeNames();
    EXPECT_THROW(
        {
            for (const Names::Pair& pair : names) {
                // The Add itself succeeds; it is the step from "a" to the next record that throws.
                // The new record stays, which is why "z" turns up in the second enumeration.
                if (pair.first == "a") names.Add("z", "zinnia");
            }
        },
        std::logic_error);

    // Replacing a present key's value leaves the records where they are, so the enumeration goes on.
    Pairs seen;
    for (const Names::Pair& pair : names) {
        // "b" has not been reached yet, so the loop goes on to see its new value.
        if (pair.first == "a") names.Set("b", "bramble");
        seen.push_back(pair);
    }
    EXPECT_EQ(seen, (Pairs{{"a", "apple"}, {"b", "bramble"}, {"c", "clover"}, {"z", "zinnia"}}));
}

TEST(SerializableDictionary, ConcurrentFirstLookupsShareOneIndex) {
    // No key has been looked up yet, so the threads below may make their first lookups at the same
    // time, through a const object.
    const Prices prices = LoadedPrices();
    std::vector<std::thread> readers;
    std::array<float, 8> read{};
    for (size_t i = 0; i < read.size(); ++i) {
        // Each thread writes to its own slot, so the results need no lock. The index i is captured
        // by value because the loop changes it while threads are running.
        readers.emplace_back([&prices, &read, i] { read[i] = prices[GrassLevel::LVL_6]; });
    }
    // Joining makes the results visible to this thread before they are read, and a std::thread
    // destroyed without a join would end the program.
    for (std::thread& reader : readers) reader.join();
    for (float value : read) EXPECT_FLOAT_EQ(value, 9.0f);
}

} // namespace
