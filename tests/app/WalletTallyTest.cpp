// The report's money flows: the first balance a wallet announces is where it starts, then every rise is
// income and every fall a purchase, for each currency on its own.
#include "app/WalletTally.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"

#include <gtest/gtest.h>

namespace {

TEST(WalletTallyTest, TheLoadedBalanceStartsTheCountRisesAreIncomeAndFallsAreSpent) {
    WalletTally tally;
    for (int balance : {500, 620, 560, 560, 900, 0}) CoinsManager::OnCoinsCountChanged.Raise(balance);
    for (int balance : {0, 3}) CrystalsManager::OnCrystalsCountChanged.Raise(balance);
    EXPECT_EQ(tally.CoinsEarned(), 120 + 340);
    EXPECT_EQ(tally.CoinsSpent(), 60 + 900);
    EXPECT_EQ(tally.CrystalsEarned(), 3);
    EXPECT_EQ(tally.CrystalsSpent(), 0);
}

} // namespace
