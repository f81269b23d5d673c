#pragma once
// The trailer's capacity beside its load counter, as "/25". Follows every capacity set-up of the trailer.

#include "ui/UITextInfo.h"

#include <array>

class UITrailerCapacityText : public UITextInfo {
public:
    using UITextInfo::UpdateText;

    void OnEnable() override;
    void OnDisable() override;

    // Shows "/" followed by the value's decimal digits.
    void UpdateText(int value) override;

private:
    void OnTrailerCapacityChanged(int capacity);

    std::array<char, 1 + IntText::kMaxLength> _formatted{};
};
