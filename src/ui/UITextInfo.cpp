/*
 * Three ways to fill one label; only the integer form goes through `_digits`, overwriting the
 * previous call's digits.
 */
#include "ui/UITextInfo.h"

#include "platform/Text.h"

void UITextInfo::UpdateText(int value) {
    _text->SetText(IntText::Format(value, _digits));
}

void UITextInfo::UpdateText(const char* numbers, size_t length) {
    _text->SetText(numbers, length);
}

void UITextInfo::UpdateText(std::string_view value) {
    _text->SetText(value);
}
