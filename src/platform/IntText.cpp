/*
 * Turns a 32-bit integer into decimal text in the caller's buffer, gathering digits backwards
 * first.
 */
#include "platform/IntText.h"

#include <cassert>

std::string_view IntText::Format(int32_t value, std::span<char> buffer) {
    // The magnitude in unsigned arithmetic, where negating INT32_MIN is defined.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Ten digits hold the largest magnitude, 2147483648.
    char digits[10];
    size_t count = 0;
    // Runs at least once, so 0 yields "0"; -305 gathers 5, 0, 3.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    size_t length = count + (value < 0 ? 1u : 0u);
    assert(buffer.size() >= length && "IntText::Format: the buffer is too small for the number");
    // With asserts compiled out, a short buffer stays untouched.
    if (buffer.size() < length) return {};
    size_t at = 0;
    if (value < 0) buffer[at++] = '-';
    while (count > 0) buffer[at++] = digits[--count];
    return {buffer.data(), length};
}
