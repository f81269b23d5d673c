/*
 * Formats the value into a member buffer one char longer than the longest number, leaving room for
 * '%'.
 */
#include "services/UIVibrationTest.h"

#include "platform/Text.h"

#include <span>

void UIVibrationTest::UpdatePercentageText(int value) {
    const std::string_view digits =
        IntText::Format(value, std::span<char>(_formatted).first(IntText::kMaxLength));
    _formatted[digits.size()] = '%';
    _percentageText->SetText(_formatted.data(), digits.size() + 1);
}
