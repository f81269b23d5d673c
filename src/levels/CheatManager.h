#pragma once
// Debug actions, reached from the debug overlay only: write currency balances and unlock every level
// straight into saved progress. Nothing in play reads them back at once: the wallets load their balances
// at their next start (and a wallet's next save writes its own balance over a debug one), and the roster
// shows the unlocked levels at its next refresh.

#include "platform/Component.h"

class CheatManager : public Component {
public:
    // Authored.
    int _coinsCount = 0;    // the coin balance SaveCoins writes
    int _crystalsCount = 0; // the crystal balance SaveCrystals writes

    void SaveCoins();
    void SaveCrystals();
    // Unlocks every level of the scene's roster; does nothing without a roster.
    void UnlockLevels();
};
