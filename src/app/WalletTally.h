#pragma once
// Follows the two balances for the run's report: what came in (sales and star rewards) and what went out
// (purchases), from each balance change the wallets announce. The first announcement of each wallet is its
// loaded balance, the starting point, not income. Make it before the scene is woken and let it go after.

#include <cstdint>

class WalletTally {
public:
    WalletTally();
    ~WalletTally();
    WalletTally(const WalletTally&) = delete;
    WalletTally& operator=(const WalletTally&) = delete;

    int64_t CoinsEarned() const { return _coins.earned; }
    int64_t CoinsSpent() const { return _coins.spent; }
    int64_t CrystalsEarned() const { return _crystals.earned; }
    int64_t CrystalsSpent() const { return _crystals.spent; }

private:
    struct Flow {
        bool loaded = false;
        int64_t balance = 0;
        int64_t earned = 0;
        int64_t spent = 0;
        void Change(int newBalance);
    };

    void OnCoinsCountChanged(int balance) { _coins.Change(balance); }
    void OnCrystalsCountChanged(int balance) { _crystals.Change(balance); }

    Flow _coins;
    Flow _crystals;
};
