/*
 * Turns each announced balance into its difference from the one before, with a separate running
 * state for coins and for crystals.
 */
#include "app/WalletTally.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"

WalletTally::WalletTally() {
    CoinsManager::OnCoinsCountChanged.Subscribe<&WalletTally::OnCoinsCountChanged>(this);
    CrystalsManager::OnCrystalsCountChanged.Subscribe<&WalletTally::OnCrystalsCountChanged>(this);
}

WalletTally::~WalletTally() {
    CoinsManager::OnCoinsCountChanged.Unsubscribe<&WalletTally::OnCoinsCountChanged>(this);
    CrystalsManager::OnCrystalsCountChanged.Unsubscribe<&WalletTally::OnCrystalsCountChanged>(this);
}

void WalletTally::Flow::Change(int newBalance) {
    if (loaded) {
        // A drop from 100 to 70 gives -30 and adds 30 to `spent`; an unchanged balance adds 0.
        const int64_t delta = int64_t{newBalance} - balance;
        (delta > 0 ? earned : spent) += delta > 0 ? delta : -delta;
    }
    loaded = true;
    balance = newBalance;
}
