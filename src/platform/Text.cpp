#include "platform/Text.h"

Text::Text() { _text.reserve(kReservedLength); }

// assign keeps the buffer's capacity, so the same label allocates again only for a longer text.
void Text::SetText(std::string_view text) { _text.assign(text.data(), text.size()); }
