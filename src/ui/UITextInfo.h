#pragma once
// A text readout. Integers are written through the allocation-free formatter into a buffer the readout
// keeps, so a readout refreshed every pass (the trailer's load) creates no text.

#include "platform/Component.h"
#include "platform/IntText.h"

#include <cstddef>
#include <string_view>

class Text;

class UITextInfo : public Component {
public:
    // Plain decimal digits, a leading '-' when negative, no grouping ("-305", "0"). Readouts with a format of
    // their own override it; event subscriptions in derived readouts call it, so the override is what runs.
    virtual void UpdateText(int value);
    // Shows `length` characters from `numbers` as they are.
    void UpdateText(const char* numbers, size_t length);
    void UpdateText(std::string_view value);

    // Authored.
    Text* _text = nullptr;

protected:
    IntText::Buffer _digits{};
};
