#include "ui/UITrailerCapacityText.h"

#include "platform/Text.h"
#include "trailer/PlayerTrailer.h"

#include <span>

void UITrailerCapacityText::OnEnable() {
    PlayerTrailer::OnTrailerCapacityChanged.Subscribe<&UITrailerCapacityText::OnTrailerCapacityChanged>(this);
}

void UITrailerCapacityText::OnDisable() {
    PlayerTrailer::OnTrailerCapacityChanged.Unsubscribe<&UITrailerCapacityText::OnTrailerCapacityChanged>(
        this);
}

void UITrailerCapacityText::UpdateText(int value) {
    _formatted[0] = '/';
    const std::string_view digits = IntText::Format(value, std::span<char>(_formatted).subspan(1));
    _text->SetText(_formatted.data(), 1 + digits.size());
}

// Through the overridable operation, so a readout derived from this one still gets its own text.
void UITrailerCapacityText::OnTrailerCapacityChanged(int capacity) {
    UpdateText(capacity);
}
