#pragma once
// The map that authored data uses: its content is an ordered list of (Key, Value) records, which is all
// that is stored and loaded, and lookups go through a key-to-position index built from that list on first
// use and never stored. The list's order is the authored order and the order of enumeration, Keys, Values
// and CopyTo.
//
//   SerializableDictionary<GrassLevel, float> prices;
//   prices.list = loadedRecords;  prices.AfterLoad();   // as a content loader does
//   float price = prices[GrassLevel::LVL_3];            // throws std::out_of_range when not authored
//
// Failures are the standard exceptions: a missing key on lookup is std::out_of_range("The given key was not
// present in the dictionary."), adding a present key std::invalid_argument("An element with the same key
// already exists in the dictionary."), CopyTo without room std::invalid_argument("arrayIndex"). The index is
// built once under std::call_once; nothing else is synchronised (main thread only).
//
// SerializableDictionary<> is the common base of every dictionary, with nothing of its own.

#include "foundation/SerializableKeyValuePair.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TKey = void, class TValue = void> class SerializableDictionary;

template <> class SerializableDictionary<void, void> {};

template <class TKey, class TValue> class SerializableDictionary : public SerializableDictionary<> {
public:
    using Record = SerializableKeyValuePair<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;

    // The dictionary's content, in authored order; the only stored field. Code that replaces it directly
    // (a content loader) calls AfterLoad() afterwards.
    std::vector<Record> list;

    SerializableDictionary() { _keyPositions.emplace(); }
    // Copies carry the list only; each dictionary builds its own index.
    SerializableDictionary(const SerializableDictionary& other) : list(other.list) {
        _keyPositions.emplace();
    }
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        if (this != &other) {
            list = other.list;
            Invalidate();
        }
        return *this;
    }

    // Before the list is stored: nothing to do, the index is never stored.
    void BeforeStore() {}
    // After the list has been replaced by a load: the next use rebuilds the index from it.
    void AfterLoad() { Invalidate(); }

    // The value of `key`; throws std::out_of_range when the key is absent.
    const TValue& operator[](const TKey& key) const {
        const auto& positions = KeyPositions();
        auto found = positions.find(key);
        if (found == positions.end())
            throw std::out_of_range("The given key was not present in the dictionary.");
        return list[found->second].Value;
    }

    // The indexer's set: replaces the value of a present key in place, or appends (key, value).
    void Set(const TKey& key, TValue value) {
        auto& positions = KeyPositions();
        auto found = positions.find(key);
        if (found != positions.end()) {
            list[found->second].SetValue(std::move(value));
            return;
        }
        Append(positions, key, std::move(value));
    }

    // Appends (key, value); throws std::invalid_argument, changing nothing, when the key is present.
    void Add(const TKey& key, TValue value) {
        auto& positions = KeyPositions();
        if (positions.contains(key)) {
            throw std::invalid_argument("An element with the same key already exists in the dictionary.");
        }
        Append(positions, key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return KeyPositions().contains(key); }
    // Whether the pair's key is present; the pair's value is not compared.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }

    // Removes the record of `key`, moving the later records down one place; false when the key is absent.
    bool Remove(const TKey& key) {
        auto& positions = KeyPositions();
        auto found = positions.find(key);
        if (found == positions.end()) return false;
        const uint32_t removed = found->second;
        positions.erase(found);
        list.erase(list.begin() + removed);
        for (size_t i = removed; i < list.size(); ++i) positions[list[i].Key] = static_cast<uint32_t>(i);
        ++_version;
        return true;
    }
    // Removes the record of the pair's key; the pair's value is not compared.
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    // Sets `value` to the key's value and returns true, or to TValue{} (0, null, a zero colour) and false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto& positions = KeyPositions();
        auto found = positions.find(key);
        if (found == positions.end()) {
            value = TValue{};
            return false;
        }
        value = list[found->second].Value;
        return true;
    }

    // The number of records; a stored list that repeats a key counts every record.
    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }

    // Copies of every record's key or value, in list order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(list.size());
        for (const Record& record : list) keys.push_back(record.Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(list.size());
        for (const Record& record : list) values.push_back(record.Value);
        return values;
    }

    void Clear() {
        list.clear();
        Invalidate();
    }

    // Copies record i to array[arrayIndex + i]. Throws std::invalid_argument("arrayIndex") when fewer than
    // Count() elements follow arrayIndex, and std::out_of_range for a negative arrayIndex; either way nothing
    // is copied.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        const int64_t room = static_cast<int64_t>(array.size()) - arrayIndex;
        if (room < static_cast<int64_t>(list.size())) throw std::invalid_argument("arrayIndex");
        if (!list.empty() && arrayIndex < 0)
            throw std::out_of_range("Index was outside the bounds of the array.");
        for (size_t i = 0; i < list.size(); ++i) {
            array[static_cast<size_t>(arrayIndex) + i] = Pair(list[i].Key, list[i].Value);
        }
    }

    // Enumerates the live list in order, yielding each record as a (key, value) pair when it is reached.
    // Adding, removing or clearing during an enumeration makes the next step throw std::logic_error
    // rather than read moved records.
    class Iterator {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Pair operator*() const {
            Check();
            const Record& record = _dictionary->list[_position];
            return Pair(record.Key, record.Value);
        }
        Iterator& operator++() {
            Check();
            ++_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _position == other._position; }

    private:
        friend class SerializableDictionary;
        Iterator(const SerializableDictionary* dictionary, size_t position)
            : _dictionary(dictionary), _position(position), _version(dictionary->_version) {}
        void Check() const {
            if (_dictionary->_version != _version || _position >= _dictionary->list.size()) {
                throw std::logic_error("The dictionary was changed during its enumeration.");
            }
        }

        const SerializableDictionary* _dictionary = nullptr;
        size_t _position = 0;
        uint64_t _version = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, list.size()); }

private:
    using Index = std::unordered_map<TKey, uint32_t>;

    // The index and its once-only guard, replaced as a whole whenever the list is replaced.
    // `ready` lets a lookup skip the once-only guard after the build.
    struct LazyIndex {
        std::once_flag built;
        std::atomic<bool> ready{false};
        Index map;
    };

    Index& KeyPositions() const {
        LazyIndex& index = *_keyPositions;
        if (!index.ready.load(std::memory_order_acquire)) {
            std::call_once(index.built, [this, &index] {
                index.map = MakeKeyPositions();
                index.ready.store(true, std::memory_order_release);
            });
        }
        return index.map;
    }

    // One pass over the list; a key stored twice keeps the position of its later record.
    Index MakeKeyPositions() const {
        Index map;
        map.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) map[list[i].Key] = static_cast<uint32_t>(i);
        return map;
    }

    void Append(Index& positions, const TKey& key, TValue value) {
        list.emplace_back(key, std::move(value));
        positions[key] = static_cast<uint32_t>(list.size() - 1);
        ++_version;
    }

    void Invalidate() {
        _keyPositions.emplace();
        ++_version;
    }

    mutable std::optional<LazyIndex> _keyPositions;
    uint64_t _version = 0; // bumped by every change of the list's length or content, for the enumerators
};
