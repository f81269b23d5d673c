#pragma once
// A text label. Its characters live in a buffer owned by the label and reused from one text to the next:
// setting a text copies the characters in and allocates only when a text longer than any before arrives
// (the first 64 characters are reserved up front), so per-frame readouts allocate nothing.

#include "platform/Math.h"
#include "platform/Widget.h"

#include <cstddef>
#include <string>
#include <string_view>

class Text : public Widget {
public:
    enum class Alignment { Left, Center, Right };

    static constexpr size_t kReservedLength = 64; // characters held without allocating

    // Authored look.
    Color color = Color::White();
    float fontSize = 48.0f; // reference pixels
    Alignment alignment = Alignment::Center;

    Text();

    // Copies `text` into the label's buffer.
    void SetText(std::string_view text);
    // Copies `length` characters from `begin`; the caller's characters may change or die afterwards.
    void SetText(const char* begin, size_t length) { SetText(std::string_view(begin, length)); }
    // The label's characters, valid until its next SetText.
    std::string_view GetText() const { return _text; }

private:
    std::string _text;
};
