/*
 * Checks how a factory turns a trailer load into coins. A level sends its price list through a
 * static event, a parking hands over the trailer's map, and UnloadFinished starts the sale from
 * these two. A sale announces the units, then the emptied trailer, then the coins; a load that
 * cannot be priced in full announces only a refusal and logs one error. The manager keeps the list
 * by address, so the tests send prices and load before each unloading and listen with objects that
 * subscribe and unsubscribe themselves.
 */
#include "economy/FactoryManager.h"

#include "economy/FactoryUnloadHandler.h"
#include "economy/GrassCostInfo.h"
#include "levels/LevelManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "trailer/GrassTypeCounts.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Everything the factory announces, in order, as "collected N", "unloaded", "sold N" and "refused".
struct SaleRecorder {
    // One list shared by all four events lets a test compare their order as well as their values,
    // and shows any extra announcement.
    Events events;
    SaleRecorder() {
        FactoryManager::OnGrassCollected.Subscribe<&SaleRecorder::OnCollected>(this);
        FactoryManager::OnTrailerUnloaded.Subscribe<&SaleRecorder::OnUnloaded>(this);
        FactoryManager::OnGrassSelled.Subscribe<&SaleRecorder::OnSold>(this);
        FactoryManager::OnSaleRefused.Subscribe<&SaleRecorder::OnRefused>(this);
    }
    // The events are static, so a recorder that stayed subscribed would be called after its scope
    // had ended.
    ~SaleRecorder() {
        FactoryManager::OnGrassCollected.Unsubscribe<&SaleRecorder::OnCollected>(this);
        FactoryManager::OnTrailerUnloaded.Unsubscribe<&SaleRecorder::OnUnloaded>(this);
        FactoryManager::OnGrassSelled.Unsubscribe<&SaleRecorder::OnSold>(this);
        FactoryManager::OnSaleRefused.Unsubscribe<&SaleRecorder::OnRefused>(this);
    }
    void OnCollected(int units) { events.push_back("collected " + std::to_string(units)); }
    void OnUnloaded() { events.push_back("unloaded"); }
    void OnSold(int coins) { events.push_back("sold " + std::to_string(coins)); }
    void OnRefused() { events.push_back("refused"); }
};

// Stands in for the vehicle's trailer: its own map, emptied when the factory says the trailer is unloaded,
// as PlayerTrailer::ResetTrailer does.
struct TrailerStandIn {
    GrassTypeCounts load;
    // Clearing the map from inside the sale is the point of this type: a factory that read the map
    // after this event would find it empty.
    TrailerStandIn() { FactoryManager::OnTrailerUnloaded.Subscribe<&TrailerStandIn::Reset>(this); }
    ~TrailerStandIn() { FactoryManager::OnTrailerUnloaded.Unsubscribe<&TrailerStandIn::Reset>(this); }
    void Reset() { load.Clear(); }
    void Add(GrassLevel kind, int count) {
        for (int i = 0; i < count; ++i) load.Increment(kind);
    }
};

struct Row {
    GrassLevel kind;
    float price;
    int32_t count;
};

class FactoryManagerTest : public testing::Test {
protected:
    void SetUp() override {
        _previousSink =
            Log::SetSink([this](LogLevel level, std::string_view source, std::string_view message) {
                // Only errors are kept, as source and message in one string, so a test can compare
                // the full text.
                if (level == LogLevel::Error)
                    errors.push_back(std::string(source) + ": " + std::string(message));
            });
        SceneObject& factory = scene.CreateObject("Factory");
        handler = &factory.Add<FactoryUnloadHandler>();
        manager = &factory.Add<FactoryManager>();
        // The manager must be awake before prices are sent, because a list raised earlier does not
        // reach it.
        scene.Wake();
        prices.levelName = "Meadow";
    }
    void TearDown() override { Log::SetSink(_previousSink); }

    // Prices and a load from the same rows, the load in row order; the prices are sent as a level does.
    void SellRows(const std::vector<Row>& rows, GrassTypeCounts& load) {
        // Prices from an earlier case must not remain, or a kind missing from the new rows would
        // still have one.
        prices.grassPrice.Clear();
        for (const Row& row : rows) {
            prices.grassPrice.Set(row.kind, row.price);
            load.Set(row.kind, row.count);
        }
        LevelManager::OnGrassCostInfoEvent.Raise(prices);
        // The load has to be handed over before the unloading finishes, and it must stay alive
        // until then, since the sale reads it at that moment.
        manager->SetCollectedGrass(load);
        handler->UnloadFinished();
    }

    GrassCostInfo prices; // outlives the scene, as authored data does
    Scene scene;
    FactoryUnloadHandler* handler = nullptr;
    FactoryManager* manager = nullptr;
    Events errors;

private:
    Log::Sink _previousSink;
};

} // namespace

TEST_F(FactoryManagerTest, AnnouncesUnitsThenTheEmptyTrailerThenTheValueRoundedUpToACoin) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int units, coins;
    };
    // The first case adds 0.25 * 100 = 25 and 1.5 * 3 = 4.5, and 29.5 pays 30 coins for 103 units.
    // An empty load still makes all three announcements, with zeros. In the last two cases the
    // sums of 2e30 and -2e30 do not fit an int and stop at its limits, while the units stay 2.
    const Case cases[] = {
        {"a fraction pays the next coin: 25 + 4.5",
         {{GrassLevel::LVL_2, 0.25f, 100}, {GrassLevel::LVL_5, 1.5f, 3}},
         103,
         30},
        {"a whole value pays exactly", {{GrassLevel::LVL_3, 0.25f, 48}}, 48, 12},
        {"a hundredth over pays the next coin", {{GrassLevel::LVL_1, 12.01f, 1}}, 1, 13},
        {"an empty load", {}, 0, 0},
        // 2^24 + 1 + 1 in float order loses both ones; a wider sum would pay 16777218.
        {"summed in float, in the load's order",
         {{GrassLevel::LVL_6, 1.0f, 16777216}, {GrassLevel::LVL_1, 1.0f, 1}, {GrassLevel::LVL_2, 1.0f, 1}},
         16777218,
         16777216},
        {"beyond the int range", {{GrassLevel::LVL_1, 1e30f, 2}}, 2, INT_MAX},
        {"below the int range", {{GrassLevel::LVL_1, -1e30f, 2}}, 2, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts with an empty list, so the comparison below covers
        // that case alone.
        SaleRecorder recorder;
        GrassTypeCounts load;
        SellRows(c.rows, load);
        EXPECT_EQ(recorder.events, (Events{"collected " + std::to_string(c.units), "unloaded",
                                           "sold " + std::to_string(c.coins)}));
    }
}

TEST_F(FactoryManagerTest, TheSaleIsPricedBeforeTheTrailerIsResetBetweenItsAnnouncements) {
    TrailerStandIn trailer; // subscribed before the coin listener, as the vehicle is
    struct CoinListener {
        const GrassTypeCounts* load;
        // Starting at -1 tells a listener that was never called from one that received 0.
        int coins = -1, kindsAboard = -1;
        void OnSold(int c) {
            coins = c;
            kindsAboard = load->Count();
        }
    } coins{&trailer.load};
    FactoryManager::OnGrassSelled.Subscribe<&CoinListener::OnSold>(&coins);

    trailer.Add(GrassLevel::LVL_2, 7);
    // The same map is both the trailer's and the one sold; setting the row's 7 units leaves its
    // count as it was. The price is 7 * 2.5 = 17.5.
    SellRows({{GrassLevel::LVL_2, 2.5f, 7}}, trailer.load);
    EXPECT_EQ(coins.coins, 18) << "17.5 rounded up, although the map was cleared before the coins";
    EXPECT_EQ(coins.kindsAboard, 0) << "the coin listener sees the trailer already reset";
    // This listener has no destructor to do it, and the static event would otherwise keep the
    // address of a local object.
    FactoryManager::OnGrassSelled.Unsubscribe<&CoinListener::OnSold>(&coins);
}

TEST_F(FactoryManagerTest, TwoUnloadingsInARowEachSellOnlyTheirOwnLoad) {
    TrailerStandIn trailer;
    SaleRecorder recorder;
    prices.grassPrice.Set(GrassLevel::LVL_1, 1.0f);
    prices.grassPrice.Set(GrassLevel::LVL_3, 2.0f);
    LevelManager::OnGrassCostInfoEvent.Raise(prices);

    trailer.Add(GrassLevel::LVL_1, 10);
    manager->SetCollectedGrass(trailer.load);
    handler->UnloadFinished();
    // The first sale emptied the map through the trailer's reset, so only these 4 units are sold,
    // for 4 * 2 = 8 coins. With the first 10 still in it the second sale would pay 18.
    trailer.Add(GrassLevel::LVL_3, 4);
    manager->SetCollectedGrass(trailer.load); // the next parking hands over the same map again
    handler->UnloadFinished();
    EXPECT_EQ(recorder.events,
              (Events{"collected 10", "unloaded", "sold 10", "collected 4", "unloaded", "sold 8"}));
}

TEST_F(FactoryManagerTest, ALoadThatCannotBePricedIsRefusedWholeAndStaysAboard) {
    struct Case {
        const char* name;
        bool sendList;
        const char* expected; // the one error
    };
    const Case cases[] = {
        {"a kind without a price", true,
         "FactoryManager: cannot sell the load: the price list of level 'Meadow' has no price for "
         "grass LVL_3; nothing is sold and the load stays in the trailer"},
        {"no price list at all", false,
         "FactoryManager: cannot sell the load: no level has sent its grass prices (the load holds "
         "grass LVL_1); nothing is sold and the load stays in the trailer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own factory is awake as well, yet the recorder sees one refusal: finishing
        // an unloading concerns only the factory on the same object. In the second case this new
        // manager has no list although the first case sent one.
        Scene own; // a factory that may never have been sent a list
        SceneObject& factory = own.CreateObject("Factory");
        FactoryUnloadHandler& unloader = factory.Add<FactoryUnloadHandler>();
        FactoryManager& seller = factory.Add<FactoryManager>();
        own.Wake();
        prices.grassPrice.Set(GrassLevel::LVL_1, 1.0f); // LVL_3 is not listed
        if (c.sendList) LevelManager::OnGrassCostInfoEvent.Raise(prices);
        EXPECT_EQ(seller.GrassCost(), c.sendList ? &prices : nullptr);

        TrailerStandIn trailer;
        trailer.Add(GrassLevel::LVL_1, 5); // priced, and seen first: still nothing may be announced
        trailer.Add(GrassLevel::LVL_3, 2);
        seller.SetCollectedGrass(trailer.load);
        // The error list belongs to the fixture and lasts through both cases, so it is emptied
        // just before the unloading under test.
        errors.clear();
        SaleRecorder recorder;
        unloader.UnloadFinished();

        EXPECT_EQ(recorder.events, (Events{"refused"}));
        EXPECT_EQ(errors, (Events{c.expected}));
        // Count gives the number of kinds, not units: 2 kinds here, although 5 + 2 = 7 units are
        // aboard.
        EXPECT_EQ(trailer.load.Count(), 2);
        EXPECT_EQ(trailer.load[GrassLevel::LVL_3], 2);
    }
    // The price list itself throws for an unlisted kind; the factory turned the same gap into a
    // logged refusal.
    EXPECT_THROW(prices.Item(GrassLevel::LVL_3), std::out_of_range);
}

TEST_F(FactoryManagerTest, FollowsTheLatestPriceListAndOnlyWhileEnabled) {
    EXPECT_EQ(manager->GrassCost(), nullptr);
    EXPECT_EQ(manager->CollectedGrass().Count(), 0) << "its own empty map until a parking";
    GrassCostInfo later;
    later.grassPrice.Set(GrassLevel::LVL_1, 3.0f);
    prices.grassPrice.Set(GrassLevel::LVL_1, 1.0f);
    LevelManager::OnGrassCostInfoEvent.Raise(prices);
    LevelManager::OnGrassCostInfoEvent.Raise(later);
    EXPECT_EQ(manager->GrassCost(), &later);

    SaleRecorder recorder;
    GrassTypeCounts load;
    load.Set(GrassLevel::LVL_1, 2);
    manager->SetCollectedGrass(load);
    // While disabled the manager hears neither the new list nor the end of the unloading, and it
    // keeps the list and the load it already had.
    manager->SetEnabled(false);
    LevelManager::OnGrassCostInfoEvent.Raise(prices);
    handler->UnloadFinished();
    EXPECT_TRUE(recorder.events.empty()) << "a disabled factory does not sell";

    manager->SetEnabled(true);
    handler->UnloadFinished();
    // Paid from the list received before the pause: 2 * 3 = 6 coins. The list sent while disabled
    // would have given 2.
    EXPECT_EQ(recorder.events, (Events{"collected 2", "unloaded", "sold 6"}));
}
