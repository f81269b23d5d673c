#pragma once
// The allocation-free integer formatter behind numeric readouts: plain decimal digits, a leading '-' for a
// negative value, no grouping, no padding ("0", "-305", "-2147483648").
//
//   IntText::Buffer digits;                      // reused, usually a member
//   label.SetText(IntText::Format(load, digits));

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class IntText {
public:
    static constexpr size_t kMaxLength = 11; // "-2147483648"
    using Buffer = std::array<char, kMaxLength>;

    // Writes `value` into `buffer` from its first character and returns the characters written (no
    // terminating zero). The buffer must hold the result: kMaxLength characters always do (asserted).
    static std::string_view Format(int32_t value, std::span<char> buffer);
};
