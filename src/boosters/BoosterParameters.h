#pragma once
// What one take of a booster gives: its seconds, and the two pictures the offer panel and the timer show.
// Authored; the pictures are shared and outlive the scene.

class Sprite;

struct BoosterParameters {
    float duration = 0.0f;               // seconds added to the remaining boost time per take
    const Sprite* boosterIcon = nullptr; // on the offer panel and on the booster's timer
    const Sprite* boosterInfo = nullptr; // the description on the offer panel
};
