#pragma once
// The full-load animation: the state machine's "IsFull" flag, whose authored transitions do the rest.

#include "platform/Component.h"

#include <string_view>

class Animator;

class TrailerSheafAnimation : public Component {
public:
    static constexpr std::string_view IS_FULL = "IsFull";

    // Authored.
    Animator* _animator = nullptr; // declares the bool "IsFull"

    void PlayFullAnimation();        // the trailer has become full
    void StopPlayingFullAnimation(); // the trailer has been emptied
};
