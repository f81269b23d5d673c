/*
 * Checks the behaviour shared by the upgrade items: reading the saved level, showing the next
 * price, choosing a button and completing a purchase. A press goes from the button through a
 * static buy request to the test wallet, which charges the price and calls the item back to raise,
 * save and announce its level. Prices for level n come from row n + 1, so the last row marks the
 * maximum. Levels and balances must be saved before the panel opens, while later balance changes
 * reach the item through events.
 */
#include "upgrades/UpgradableItem.h"

#include "foundation/PlayerSpeedPriceInfo.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/PlayerSpeedUpgradableItem.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"
#include "upgrades/UpgradePanelRig.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class UpgradableItemTest : public SavedProgressTest {};

// Counts the raises of one upgrade event and what its subscribers would read from saved progress then.
struct LevelAnnouncements {
    GameEvent<>& event;
    // Passed in as a function so that one recorder serves each of the upgrades.
    int (*saved)();
    std::vector<int> levels;

    LevelAnnouncements(GameEvent<>& changed, int (*read)()) : event(changed), saved(read) {
        event.Subscribe<&LevelAnnouncements::On>(this);
    }
    ~LevelAnnouncements() { event.Unsubscribe<&LevelAnnouncements::On>(this); }
    // Reads the store during the raise: a level saved only after its announcement would be
    // recorded as the old one.
    void On() { levels.push_back(saved()); }
};

// The maximum on an item whose labels were never written.
const ItemLook kMaximum{false, false, false, true, "", ""};

} // namespace

TEST_F(UpgradableItemTest, ShowsTheNextPriceUpToTheLastLevelThenTheMaximum) {
    const auto prices = SteppedPrices<PlayerSpeedPriceInfo>(5);
    // Covers the dearest step, 40 coins, so the coin button is never greyed in these cases.
    ProgressStore::SaveCoins(1000);
    struct Case {
        int saved, level;
        ItemLook look;
        float slider;
    } cases[] = {
        {0, 0, {true, false, false, false, "10", "1"}, 0.0f},
        {1, 1, {true, false, false, false, "20", "2"}, 0.0f},
        {3, 3, {true, false, false, false, "40", "4"}, 0.0f},
        {4, 4, kMaximum, 1.0f},
        {999, 4, kMaximum, 1.0f},                              // a damaged store shows the maximum
        {-1, 0, {true, false, false, false, "10", "1"}, 0.0f}, // and level 0 for a negative level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved level " << c.saved);
        ProgressStore::SavePlayerSpeedLvl(c.saved);
        UpgradePanelRig rig;
        auto& item = rig.Add<PlayerSpeedUpgradableItem>(&prices);
        rig.Open();
        EXPECT_EQ(item.CurrentUpgradeLvl(), c.level);
        EXPECT_EQ(item.IsAtMaximum(), c.look.maximum);
        EXPECT_EQ(LookOf(item), c.look);
        EXPECT_FLOAT_EQ(item._upgradeSlider->Value(), c.slider);
        // At level 4 of a five-row table there is no row 5 to compare with.
        if (!c.look.maximum) {
            EXPECT_EQ(item.Prices(), prices[c.level + 1]);
        }
        EXPECT_EQ(ProgressStore::PlayerSpeedLvl(), c.saved) << "the held level is not written back";
    }
}

TEST_F(UpgradableItemTest, SliderShowsProgressWithinTheStage) {
    // Progress is the remainder of level / R, divided by R: level 7 with R 5 gives 2 / 5 = 0.4,
    // and level 10 starts a new stage at 0. With R 1 the remainder is always 0, so only the
    // maximum, level 11, fills the slider.
    const auto prices = SteppedPrices(12); // levels 0..11
    struct Case {
        int rowUpgradeCount, level;
        float progress;
    } cases[] = {{5, 7, 0.4f}, {5, 10, 0.0f}, {5, 4, 0.8f}, {1, 0, 0.0f}, {1, 10, 0.0f}, {1, 11, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "R " << c.rowUpgradeCount << ", level " << c.level);
        ProgressStore::SaveTrailerCapacityLvl(c.level);
        UpgradePanelRig rig;
        auto& item = rig.Add<TrailerCapacityUpgradableItem>(&prices, c.rowUpgradeCount);
        rig.Open();
        EXPECT_FLOAT_EQ(item._upgradeSlider->Value(), c.progress);
    }
}

TEST_F(UpgradableItemTest, ButtonsOfferTheCurrencyThatPays) {
    const auto prices = PriceTable({{0, 0}, {60, 2}, {70, 3}});
    // Level 0 is offered row 1, 60 coins or 2 crystals. The crystal button replaces the coin
    // button only when coins fall short and crystals suffice; if neither pays, the coin button
    // stays, greyed.
    struct Case {
        const char* name;
        int coins, crystals;
        ItemLook look;
    } cases[] = {
        {"crystals pay", 50, 3, {false, false, true, false, "60", "2"}},
        {"nothing pays", 50, 1, {true, true, false, false, "60", "2"}},
        {"coins pay exactly", 60, 0, {true, false, false, false, "60", "2"}},
        {"both pay: coins first", 100, 5, {true, false, false, false, "60", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressStore::SavePlayerSpeedLvl(0);
        TestWallet wallet(c.coins, c.crystals);
        UpgradePanelRig rig;
        auto& item = rig.Add<PlayerSpeedUpgradableItem>(&prices);
        rig.Open();
        EXPECT_EQ(LookOf(item), c.look);

        // Only what shows, and is not greyed, takes a press.
        const bool coinBought = item._buyButtonCoins->GetButton().Click();
        // The crystal button is not tried after a coin purchase. With 100 coins and 5 crystals,
        // the first purchase leaves 40 coins against a price of 70, so crystals would then pay 3
        // and buy a second level.
        const bool crystalBought = !coinBought && item._buyButtonCrystals->GetButton().Click();
        EXPECT_EQ(coinBought, c.look.coinButton && !c.look.coinGreyed);
        EXPECT_EQ(crystalBought, c.look.crystalButton);
        EXPECT_EQ(ProgressStore::PlayerSpeedLvl(), coinBought || crystalBought ? 1 : 0);
    }
}

TEST_F(UpgradableItemTest, BalanceChangeAtTheMaximumKeepsTheButtonsHidden) {
    const auto prices = SteppedPrices(3);
    // Three rows make level 2 the last.
    ProgressStore::SavePlayerSpeedLvl(2);
    UpgradePanelRig rig;
    auto& item = rig.Add<PlayerSpeedUpgradableItem>(&prices);
    rig.Open();
    ASSERT_EQ(LookOf(item), kMaximum);

    // Both balances would pay for any row, so only the maximum can keep the buttons hidden.
    CoinsManager::OnCoinsCountChanged.Raise(1000);
    CrystalsManager::OnCrystalsCountChanged.Raise(1000);
    EXPECT_EQ(LookOf(item), kMaximum);
}

// Each simple upgrade: a purchase raises the level by one, saves it before announcing it, shows the next
// price; the wallet is charged the shown price; at the maximum BuyItem is ignored.
template <class Item>
void CheckPurchasesUpToTheMaximum(GameEvent<>& changed, int (*saved)(), void (*save)(int)) {
    const auto prices = PriceTable({{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}});
    save(1);
    // 20 coins pay exactly for row 2, and 7 crystals exactly for rows 3 and 4 (3 + 4), so a wrong
    // charge would block a later step.
    TestWallet wallet(20, 7);
    UpgradePanelRig rig;
    auto& item = rig.Add<Item>(&prices);
    rig.Open();
    // Created after opening, so the list holds purchases only.
    LevelAnnouncements announced(changed, saved);

    ASSERT_TRUE(item._buyButtonCoins->GetButton().Click());
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(LookOf(item), (ItemLook{false, false, true, false, "30", "3"})) << "coins spent: crystals pay";

    ASSERT_TRUE(item._buyButtonCrystals->GetButton().Click());
    ASSERT_TRUE(item._buyButtonCrystals->GetButton().Click());
    EXPECT_EQ(item.CurrentUpgradeLvl(), 4);
    const ItemLook look = LookOf(item);
    // Only the flags are compared, since kMaximum also expects labels that were never written.
    EXPECT_TRUE(look.maximum && !look.coinButton && !look.crystalButton);
    EXPECT_FALSE(item._buyButtonCrystals->GetButton().Click()) << "hidden at the maximum";

    item.BuyItem(); // a delivery at the maximum changes nothing
    EXPECT_EQ(saved(), 4);
    EXPECT_EQ(announced.levels, (std::vector<int>{2, 3, 4}));
    // The direct BuyItem call bypasses the wallet, so it could not appear here; the saved level
    // and the announcements check it instead.
    EXPECT_EQ(wallet.charges, (std::vector<PricePair>{{20, 0}, {0, 3}, {0, 4}}));
}

TEST_F(UpgradableItemTest, PurchasesRaiseSaveAndAnnounceTheLevelOfEachUpgrade) {
    {
        SCOPED_TRACE("speed");
        CheckPurchasesUpToTheMaximum<PlayerSpeedUpgradableItem>(
            PlayerSpeedUpgradableItem::OnPlayerSpeedChanged, ProgressStore::PlayerSpeedLvl,
            ProgressStore::SavePlayerSpeedLvl);
    }
    {
        SCOPED_TRACE("trailer capacity");
        CheckPurchasesUpToTheMaximum<TrailerCapacityUpgradableItem>(
            TrailerCapacityUpgradableItem::OnTrailerCapacityChanged, ProgressStore::TrailerCapacityLvl,
            ProgressStore::SaveTrailerCapacityLvl);
    }
    {
        SCOPED_TRACE("knife size");
        // The rig gives this item the one price table, so it is tested without a power item on the
        // panel.
        CheckPurchasesUpToTheMaximum<KnifeSizeUpgradableItem>(KnifeSizeUpgradableItem::OnKnifeSizeChanged,
                                                              ProgressStore::KnifeSizeLvl,
                                                              ProgressStore::SaveKnifeSizeLvl);
    }
}

TEST_F(UpgradableItemTest, PurchaseFromADamagedNegativeLevelCostsTheFirstStep) {
    const auto prices = SteppedPrices(5);
    // The item holds -1 as level 0, so it buys row 1 for 10 coins and saves level 1. Counting from
    // the raw value would give row -1 + 1 = 0, which is free.
    ProgressStore::SavePlayerSpeedLvl(-1);
    TestWallet wallet(100, 0);
    UpgradePanelRig rig;
    auto& item = rig.Add<PlayerSpeedUpgradableItem>(&prices);
    rig.Open();

    ASSERT_TRUE(item._buyButtonCoins->GetButton().Click());
    EXPECT_EQ(wallet.charges, (std::vector<PricePair>{{10, 0}})) << "row 1, never the free row 0";
    EXPECT_EQ(ProgressStore::PlayerSpeedLvl(), 1);
}

TEST_F(UpgradableItemTest, ButtonsJudgeByTheAnnouncedBalanceUntilThePanelCloses) {
    const auto prices = PriceTable({{0, 0}, {60, 2}, {70, 3}});
    ProgressStore::SavePlayerSpeedLvl(0);
    TestWallet wallet(50, 0);
    UpgradePanelRig rig;
    auto& item = rig.Add<PlayerSpeedUpgradableItem>(&prices);
    rig.Open();
    ASSERT_TRUE(LookOf(item).coinGreyed);

    // Income is announced before it is saved: the payload is what counts.
    wallet.EarnCoins(30);
    // 50 + 30 = 80 coins now cover the price of 60.
    EXPECT_EQ(LookOf(item), (ItemLook{true, false, false, false, "60", "2"}));
    // Raised without the wallet, so the item hears of 5 crystals while the saved balance stays 0.
    CrystalsManager::OnCrystalsCountChanged.Raise(5);
    EXPECT_EQ(LookOf(item).crystalButton, false) << "coins still pay";

    ASSERT_TRUE(item._buyButtonCoins->GetButton().Click());
    EXPECT_EQ(item.Prices(), (PricePair{70, 3}));
    // 80 - 60 leaves 20 coins, short of 70, while the announced 5 crystals cover 3.
    EXPECT_EQ(LookOf(item), (ItemLook{false, false, true, false, "70", "3"}))
        << "20 coins and 5 crystals left";

    // Closed, the item hears nothing and forgets what it heard; reopened, it reads the saved balances.
    rig.Close();
    EXPECT_EQ(item._buyButtonCoins->GetButton().ListenerCount(), 0u);
    EXPECT_EQ(item._buyButtonCrystals->GetButton().ListenerCount(), 0u);
    rig.Open();
    // The store holds 20 coins and 0 crystals, so neither pays and the coin button is greyed
    // again.
    EXPECT_EQ(LookOf(item), (ItemLook{true, true, false, false, "70", "3"}));
    // Exactly one listener: a second one left from the first opening would send two buy requests
    // for each press.
    EXPECT_EQ(item._buyButtonCoins->GetButton().ListenerCount(), 1u);
}
