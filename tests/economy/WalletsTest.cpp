// The coin and the crystal wallets behave alike; the typed tests run for both.
#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/FactoryManager.h"
#include "economy/ObjectPrice.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Something for sale at authored prices that counts its deliveries.
class PricedItem : public ObjectPrice {
public:
    // The tests write both prices directly, so one item can be cheap in one currency and out of
    // reach in the other.
    int32_t coins = 0, crystals = 0;
    int delivered = 0;
    int32_t CoinPrice() const override { return coins; }
    int32_t CrystalPrice() const override { return crystals; }
    void BuyItem() override { ++delivered; }
};

// Gives the typed tests one vocabulary for the coin side: static functions that forward to
// CoinsManager, to the coin entry of ProgressStore and to the coin half of a PricedItem. The test
// bodies reach a wallet through TypeParam, so a member added or renamed here needs its twin in
// Crystals.
struct Coins {
    using Wallet = CoinsManager;
    static GameEvent<int>& Changed() { return CoinsManager::OnCoinsCountChanged; }
    static int Balance(const Wallet& wallet) { return wallet.CoinsCount(); }
    static void SetBalance(Wallet& wallet, int balance) { wallet.SetCoinsCount(balance); }
    static int Saved() { return ProgressStore::CoinsCount(); }
    static void Save(int balance) { ProgressStore::SaveCoins(balance); }
    static void SetPrice(PricedItem& item, int32_t price) {
        item.coins = price;
        item.crystals = INT_MAX; // never looked at
    }
    static void Buy(PricedItem& item) { item.TryBuyItemCoins(); }
    // The lambdas capture nothing, so they convert to plain function pointers. Coins have two
    // sources, so the income test goes through its whole case table twice for them and once for
    // crystals.
    static std::vector<std::pair<const char*, void (*)(int)>> IncomeSources() {
        return {{"grass sold", [](int n) { FactoryManager::OnGrassSelled.Raise(n); }},
                {"level reward", [](int n) { LevelManager::OnCollectedCoins.Raise(n); }}};
    }
};

struct Crystals {
    using Wallet = CrystalsManager;
    static GameEvent<int>& Changed() { return CrystalsManager::OnCrystalsCountChanged; }
    static int Balance(const Wallet& wallet) { return wallet.CrystalsCount(); }
    static void SetBalance(Wallet& wallet, int balance) { wallet.SetCrystalsCount(balance); }
    static int Saved() { return ProgressStore::CrystalsCount(); }
    static void Save(int balance) { ProgressStore::SaveCrystals(balance); }
    static void SetPrice(PricedItem& item, int32_t price) {
        item.crystals = price;
        // A purchase that consulted the coin price by mistake would be refused, because the
        // balances used here are all below INT_MAX when the purchase starts.
        item.coins = INT_MAX;
    }
    static void Buy(PricedItem& item) { item.TryBuyItemCrystals(); }
    static std::vector<std::pair<const char*, void (*)(int)>> IncomeSources() {
        return {{"level reward", [](int n) { LevelManager::OnCollectedCrystals.Raise(n); }}};
    }
};

// Each announced balance with the saved balance at the moment of the announcement.
template <class W> struct BalanceListener {
    std::vector<std::pair<int, int>> seen; // (payload, saved)
    // The event is static and outlives the listener, which is why the destructor has to
    // unsubscribe. The subscription holds this object's address, so a listener must stay where it
    // was built.
    BalanceListener() { W::Changed().template Subscribe<&BalanceListener::OnChanged>(this); }
    ~BalanceListener() { W::Changed().template Unsubscribe<&BalanceListener::OnChanged>(this); }
    // Reading the store inside the callback is what exposes the order of saving and announcing:
    // {65, 40} means that 65 was announced while 40 was still on record.
    void OnChanged(int balance) { seen.push_back({balance, W::Saved()}); }
};

using Seen = std::vector<std::pair<int, int>>;

template <class W> class WalletTest : public testing::Test {
protected:
    using Wallet = typename W::Wallet;

    // Preferences are opened before a test body touches ProgressStore. A failed ASSERT here makes
    // gtest skip the body.
    void SetUp() override { ASSERT_TRUE(Preferences::Open(_prefs.Path())); }
    void TearDown() override {
        // The scene goes first, so the wallet and the item are destroyed while Preferences are
        // still open.
        scene.reset();
        Preferences::Close();
    }

    // A woken wallet over `saved`, not yet loaded, and an item for sale beside it.
    Wallet& MakeWallet(int saved) {
        // The balance has to be in the store before the wallet exists, since Load and the start
        // read it from there.
        W::Save(saved);
        // A second call within one test drops the previous scene here, before the new wallet is
        // created, so two wallets never answer the same static events.
        scene = std::make_unique<Scene>();
        SceneObject& object = scene->CreateObject("Wallet");
        Wallet& wallet = object.template Add<Wallet>();
        item = &scene->CreateObject("Item").template Add<PricedItem>();
        scene->Wake();
        return wallet;
    }

    std::unique_ptr<Scene> scene;
    // Owned by the scene, so it dangles after the scene is reset or MakeWallet is called again.
    PricedItem* item = nullptr;

private:
    TempDir _prefs;
};

using Wallets = testing::Types<Coins, Crystals>;
TYPED_TEST_SUITE(WalletTest, Wallets);

} // namespace

TYPED_TEST(WalletTest, LoadingAnnouncesTheSavedBalanceOnceEvenWhenItIsZero) {
    // Zero is the value that a check for "nothing to announce" could swallow; the unloaded balance
    // is -1, so going to 0 still counts as a change.
    for (int saved : {0, 250}) {
        SCOPED_TRACE(saved);
        auto& wallet = this->MakeWallet(saved);
        EXPECT_EQ(TypeParam::Balance(wallet), -1) << "not loaded yet";
        // Subscribed after the wake and before the load, so the list holds the load's announcement
        // and a second one if the first step loaded again.
        BalanceListener<TypeParam> listener;
        wallet.Load(); // as the scene builder does before the first frame
        this->scene->Step(0.1f);
        EXPECT_EQ(listener.seen, (Seen{{saved, saved}})) << "loaded once, not again at start";
        EXPECT_EQ(TypeParam::Balance(wallet), saved);
    }
}

TYPED_TEST(WalletTest, AWalletNobodyLoadsLoadsAtItsStart) {
    auto& wallet = this->MakeWallet(40);
    BalanceListener<TypeParam> listener;
    // No Load call comes before this, so the single announcement has to come from the wallet's
    // start during the step.
    this->scene->Step(0.1f);
    EXPECT_EQ(listener.seen, (Seen{{40, 40}}));
    EXPECT_EQ(TypeParam::Balance(wallet), 40);
}

TYPED_TEST(WalletTest, APurchaseIsPaidSavedAnnouncedAndDeliveredOrDoesNothingAtAll) {
    struct Case {
        const char* name;
        int balance;
        int32_t price;
        int after;
        bool delivered;
        Seen seen; // a purchase is saved before it is announced
    };
    // The whole balance goes from 100 to 0, while 99 against 100 is refused and leaves everything
    // alone. A free item changes no balance and so announces nothing, yet 30 is still saved. A
    // price of -5 would give INT_MAX - 1 + 5, which is INT_MAX + 4, and is held at INT_MAX.
    const Case cases[] = {
        {"the whole balance", 100, 100, 0, true, {{0, 0}}},
        {"one short", 99, 100, 99, false, {}},
        {"free: delivered, balance unchanged", 30, 0, 30, true, {}},
        {"a negative price credits, held within the int range",
         INT_MAX - 1,
         -5,
         INT_MAX,
         true,
         {{INT_MAX, INT_MAX}}},
    };
    auto& wallet = this->MakeWallet(0);
    wallet.Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeParam::SetBalance(wallet, c.balance);
        TypeParam::Save(-7); // so that a save shows, and its absence too
        TypeParam::SetPrice(*this->item, c.price);
        // The item is shared by all cases, so its count starts again for each.
        this->item->delivered = 0;
        // Created after the setup calls, so it records just what the purchase raises.
        BalanceListener<TypeParam> listener;

        TypeParam::Buy(*this->item);
        EXPECT_EQ(TypeParam::Balance(wallet), c.after);
        // No case ends at -7, so finding it here proves that a refused purchase wrote nothing.
        EXPECT_EQ(TypeParam::Saved(), c.delivered ? c.after : -7);
        EXPECT_EQ(this->item->delivered, c.delivered ? 1 : 0);
        EXPECT_EQ(listener.seen, c.seen);
    }
}

TYPED_TEST(WalletTest, IncomeIsAnnouncedBeforeItIsSavedAndHeldWithinTheIntRange) {
    struct Case {
        const char* name;
        int balance, income, after;
        Seen seen; // income is announced while the old balance is still saved
    };
    // 40 + 25 gives 65. INT_MAX - 5 + 10 would be INT_MAX + 5 and INT_MIN + 5 - 10 would be
    // INT_MIN - 5, so both stop at the end of the range instead of wrapping.
    const Case cases[] = {
        {"income", 40, 25, 65, {{65, 40}}},
        {"nothing earned: no announcement, still saved", 40, 0, 40, {}},
        {"past the top", INT_MAX - 5, 10, INT_MAX, {{INT_MAX, INT_MAX - 5}}},
        {"a negative count, past the bottom", INT_MIN + 5, -10, INT_MIN, {{INT_MIN, INT_MIN + 5}}},
    };
    auto& wallet = this->MakeWallet(0);
    wallet.Load();
    for (const auto& [source, raise] : TypeParam::IncomeSources()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(source) + ": " + c.name);
            TypeParam::SetBalance(wallet, c.balance);
            // Saving the starting balance makes the second number of each pair the old balance.
            // With no income that value would already equal the expected one, so a missing write
            // would go unnoticed without the -7 below.
            TypeParam::Save(c.balance);
            BalanceListener<TypeParam> listener;
            if (c.income == 0) TypeParam::Save(-7); // the unchanged balance must still be written

            raise(c.income);
            EXPECT_EQ(TypeParam::Balance(wallet), c.after);
            EXPECT_EQ(TypeParam::Saved(), c.after);
            EXPECT_EQ(listener.seen, c.seen);
        }
    }
}

TEST(WalletsTest, EachRequestAndEachIncomeReachesOnlyItsOwnWallet) {
    TempDir prefs;
    ASSERT_TRUE(Preferences::Open(prefs.Path()));
    ProgressStore::SaveCoins(100);
    ProgressStore::SaveCrystals(5);
    {
        // The inner block ends the scene before Preferences are closed, the order that the
        // fixture's TearDown keeps for the typed tests.
        Scene scene;
        CoinsManager& coins = scene.CreateObject("Coins").Add<CoinsManager>();
        CrystalsManager& crystals = scene.CreateObject("Crystals").Add<CrystalsManager>();
        PricedItem& item = scene.CreateObject("Item").Add<PricedItem>();
        scene.Wake();
        coins.Load();
        crystals.Load();

        item.coins = 10;
        item.crystals = 1000; // unaffordable, and not the coin wallet's concern
        item.TryBuyItemCoins();
        EXPECT_EQ(item.delivered, 1);
        EXPECT_EQ(coins.CoinsCount(), 90);
        EXPECT_EQ(crystals.CrystalsCount(), 5);

        // The price of 1000 from above still stands, so this request must leave the delivery count
        // at 1 and both balances as they were.
        item.TryBuyItemCrystals();
        EXPECT_EQ(item.delivered, 1) << "5 crystals do not cover 1000";
        item.coins = 1000;
        item.crystals = 5;
        item.TryBuyItemCrystals();
        EXPECT_EQ(item.delivered, 2);
        EXPECT_EQ(coins.CoinsCount(), 90) << "a crystal purchase does not look at the coin price";
        EXPECT_EQ(crystals.CrystalsCount(), 0);

        // Two coin sources add up to 90 + 3 + 4 = 97, and the crystal reward takes the emptied
        // wallet from 0 to 2.
        FactoryManager::OnGrassSelled.Raise(3);
        LevelManager::OnCollectedCoins.Raise(4);
        LevelManager::OnCollectedCrystals.Raise(2);
        EXPECT_EQ(coins.CoinsCount(), 97);
        EXPECT_EQ(crystals.CrystalsCount(), 2);
    }
    Preferences::Close();
}

TEST(WalletsTest, IncomeBeforeTheLoadStartsFromTheSavedBalance) {
    TempDir prefs;
    ASSERT_TRUE(Preferences::Open(prefs.Path()));
    ProgressStore::SaveCoins(100);
    {
        Scene scene;
        CoinsManager& coins = scene.CreateObject("Coins").Add<CoinsManager>();
        scene.Wake();
        // Neither Load nor a step has run, so the wallet still holds its unloaded -1. The income
        // must fetch the saved 100 first and then add 5.
        FactoryManager::OnGrassSelled.Raise(5);
        EXPECT_EQ(coins.CoinsCount(), 105) << "not -1 + 5";
        EXPECT_EQ(ProgressStore::CoinsCount(), 105);
    }
    Preferences::Close();
}
