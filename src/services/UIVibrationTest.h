#pragma once
// Shows the vibration length being tuned, as a percentage of its base length ("120%").

#include "platform/Component.h"
#include "platform/IntText.h"

#include <array>

class Text;

class UIVibrationTest : public Component {
public:
    void UpdatePercentageText(int value);

    // Authored.
    Text* _percentageText = nullptr;

private:
    std::array<char, IntText::kMaxLength + 1> _formatted{};
};
