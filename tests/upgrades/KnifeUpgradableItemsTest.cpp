/*
 * Checks how the knife power level drives the knife size item on the same panel. Buying power can
 * change the power icon, replace the size item's price table and reset the size level, and the
 * tests follow the resulting events, saved levels and icons. Levels are saved before the panel
 * opens, because the items read them then. The expected stages fit level / 5 for the power icon
 * and (level - 1) / 5 for the size table.
 */
#include "foundation/KnifePowerPriceInfo.h"
#include "foundation/KnifeSizePriceInfo.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/UpgradePanelRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The knife events in the order raised, each with the knife size saved at that moment.
struct KnifeEvents {
    std::vector<std::string> order;
    KnifeEvents() {
        KnifePowerUpgradableItem::OnKnifePowerChanged.Subscribe<&KnifeEvents::OnPower>(this);
        KnifeSizeUpgradableItem::OnKnifeSizeChanged.Subscribe<&KnifeEvents::OnSize>(this);
    }
    // The events are static and outlive this recorder, so it has to leave them before it is
    // destroyed.
    ~KnifeEvents() {
        KnifePowerUpgradableItem::OnKnifePowerChanged.Unsubscribe<&KnifeEvents::OnPower>(this);
        KnifeSizeUpgradableItem::OnKnifeSizeChanged.Unsubscribe<&KnifeEvents::OnSize>(this);
    }
    // Reading the store inside the handler shows whether a size reset was already saved when power
    // was announced.
    void OnPower() { order.push_back("power, size " + std::to_string(ProgressStore::KnifeSizeLvl())); }
    void OnSize() { order.push_back("size " + std::to_string(ProgressStore::KnifeSizeLvl())); }
};

// Power levels 0..11 with five levels per stage on both items; a size table per power stage for stages 0
// and 1, told apart by their prices.
class KnifeUpgradableItemsTest : public SavedProgressTest {
protected:
    const KnifePowerPriceInfo _powerPrices = SteppedPrices<KnifePowerPriceInfo>(12);
    const KnifeSizePriceInfo _stage0 = PriceTable<KnifeSizePriceInfo>({{0, 0}, {1, 1}, {2, 1}, {3, 1}});
    const KnifeSizePriceInfo _stage1 = PriceTable<KnifeSizePriceInfo>({{0, 0}, {100, 9}, {200, 9}, {300, 9}});
    // It matches neither stage table, so an item still using it fails the table checks.
    const KnifeSizePriceInfo _authored = PriceTable<KnifeSizePriceInfo>({{0, 0}, {7, 7}, {8, 8}});

    // Declaration order matters: the price tables come first because the items keep pointers to
    // them, then the rig that creates the items, then _size, which AddPower links to.
    UpgradePanelRig _rig;
    KnifeSizeUpgradableItem& _size = AddSize();
    KnifePowerUpgradableItem& _power = AddPower();

    KnifeSizeUpgradableItem& AddSize() {
        auto& size = _rig.Add<KnifeSizeUpgradableItem>(&_authored, 5);
        // Replaces the single authored table that the rig put in the list, so the index in the
        // list is the power stage.
        size._prices = {&_stage0, &_stage1};
        return size;
    }
    KnifePowerUpgradableItem& AddPower() {
        auto& power = _rig.Add<KnifePowerUpgradableItem>(&_powerPrices, 5);
        power._knifeSizeUpgradableItem = &_size;
        return power;
    }
    void Save(int power, int size) {
        ProgressStore::SaveKnifePowerLvl(power);
        ProgressStore::SaveKnifeSizeLvl(size);
    }
    const UpgradableItemPriceInfo* SizeTable() const { return _size._priceInfo; }
};

} // namespace

TEST_F(KnifeUpgradableItemsTest, PowerIconTurnsAtAMultipleOfRAndTheSizeTableOneLevelLater) {
    Save(4, 2);
    TestWallet wallet(1000, 0);
    _rig.Open();
    KnifeEvents events;
    ASSERT_EQ(SizeTable(), &_stage0);
    ASSERT_EQ(UpgradePanelRig::ShownIcon(*_power._itemIcons), "0");

    // Level 5 gives icon 5 / 5 = 1, but the size stage is still (5 - 1) / 5 = 0, so the size table
    // and level 2 stay.
    ASSERT_TRUE(_power._buyButtonCoins->GetButton().Click()); // 4 -> 5
    EXPECT_EQ(UpgradePanelRig::ShownIcon(*_power._itemIcons), "1");
    EXPECT_EQ(SizeTable(), &_stage0);
    EXPECT_EQ(UpgradePanelRig::ShownIcon(*_size._itemIcons), "0");
    EXPECT_EQ(_size.CurrentUpgradeLvl(), 2);
    EXPECT_EQ(events.order, (std::vector<std::string>{"power, size 2"}));

    ASSERT_TRUE(_power._buyButtonCoins->GetButton().Click()); // 5 -> 6: the second size table, from 0
    EXPECT_EQ(SizeTable(), &_stage1);
    EXPECT_EQ(UpgradePanelRig::ShownIcon(*_size._itemIcons), "1");
    EXPECT_EQ(_size.CurrentUpgradeLvl(), 0);
    EXPECT_EQ(_size.Prices(), (PricePair{100, 9}));
    EXPECT_EQ(ProgressStore::KnifeSizeLvl(), 0);
    // The size reset is saved and announced before the power event, so a power listener already
    // reads size 0.
    EXPECT_EQ(events.order, (std::vector<std::string>{"power, size 2", "size 0", "power, size 0"}));
}

TEST_F(KnifeUpgradableItemsTest, PowerStageBeyondTheLastSizeTableKeepsTheTableAndTheSize) {
    Save(10, 2);
    TestWallet wallet(1000, 0);
    _rig.Open();
    ASSERT_EQ(SizeTable(), &_stage1);
    KnifeEvents events;

    // Level 11 gives size stage (11 - 1) / 5 = 2, but the list ends at index 1. The size icon
    // still moves on to "2".
    ASSERT_TRUE(_power._buyButtonCoins->GetButton().Click()); // 10 -> 11, stage 2
    EXPECT_EQ(SizeTable(), &_stage1);
    EXPECT_EQ(ProgressStore::KnifeSizeLvl(), 2);
    // The kept level 2 is offered row 3 of the second table.
    EXPECT_EQ(_size.Prices(), (PricePair{300, 9}));
    EXPECT_EQ(UpgradePanelRig::ShownIcon(*_size._itemIcons), "2");
    EXPECT_EQ(events.order, (std::vector<std::string>{"power, size 2"}));
}

// The table a start picks is the one the power stage calls for, so opening the panel never switches it and
// never throws away a bought size, whatever the authored table.
TEST_F(KnifeUpgradableItemsTest, StartPicksTheTableOfThePowerStage) {
    struct Case {
        const char* name;
        int power, table;
    } cases[] = {
        {"no power bought", 0, 0},
        {"last level of stage 0, beyond the authored table's rows", 5, 0},
        {"first level of stage 1", 6, 1},
        {"last level of stage 1", 10, 1},
        {"a stage beyond the tables: the last table", 11, 1},
        {"a damaged, negative level", -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 2 is a row of both stage tables, so a correct start has no reason to lower it.
        Save(c.power, 2);
        UpgradePanelRig rig;
        auto& size = rig.Add<KnifeSizeUpgradableItem>(&_authored, 5);
        size._prices = {&_stage0, &_stage1};
        // Subscribed before opening, unlike in the tests above, so an event raised by the start
        // itself is caught.
        KnifeEvents events;
        rig.Open();
        EXPECT_EQ(size._priceInfo, c.table == 0 ? &_stage0 : &_stage1);
        EXPECT_EQ(size.CurrentUpgradeLvl(), 2);
        EXPECT_EQ(ProgressStore::KnifeSizeLvl(), 2);
        EXPECT_TRUE(events.order.empty());
    }
}

TEST_F(KnifeUpgradableItemsTest, DamagedPowerLevelShowsItsMaximumAndItsLastIcon) {
    // The highest level is 11, and 11 / 5 = 2 is the last of the three icons. The size stage lies
    // past both tables, so the last one is used.
    Save(999, 1);
    _rig.Open();
    EXPECT_TRUE(_power.IsAtMaximum());
    EXPECT_EQ(UpgradePanelRig::ShownIcon(*_power._itemIcons), "2");
    EXPECT_EQ(SizeTable(), &_stage1);
    EXPECT_EQ(_size.CurrentUpgradeLvl(), 1);
}
