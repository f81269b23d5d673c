#pragma once
// One stored record of a SerializableDictionary: a key and its value, held by value.

#include <utility>

template <class TKey, class TValue> struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};

    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    void SetValue(TValue value) { Value = std::move(value); }
};
