// The two balance readouts: UICoinsCountText and UICrystalsCountText.
#include "ui/UICoinsCountText.h"

#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "economy/FactoryManager.h"
#include "foundation/ProgressStore.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "support/TempDir.h"
#include "ui/UIAnimatedText.h"
#include "ui/UICrystalsCountText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.5f; // seconds: a two-second count takes four frames

// A readout that shows balances its own way: what the wallet event reaches when UpdateText is overridden.
template <class Readout> class RecordingReadout : public Readout {
public:
    std::vector<int> values;
    void UpdateText(int value) override { values.push_back(value); }
};

// Just the 12 may be recorded. A 99 would mean the readout listens to the other wallet, a 13 that
// disabling did not end the subscription, and an empty list that the event bypasses the virtual
// UpdateText.
template <class Readout>
void ExpectTheBalanceEventReachesTheOverride(GameEvent<int>& changed, GameEvent<int>& otherWallet) {
    Scene scene;
    auto& readout = scene.CreateObject("Readout").Add<RecordingReadout<Readout>>();
    scene.Wake();
    changed.Raise(12);
    otherWallet.Raise(99);
    readout.SetEnabled(false);
    changed.Raise(13);
    EXPECT_EQ(readout.values, (std::vector<int>{12})) << "its own wallet only, while enabled";
}

} // namespace

TEST(UICoinsCountTextTest, KeepsTheAuthoredTextForASavedZeroAndCountsToEachNewBalance) {
    TempDir prefs;
    ASSERT_TRUE(Preferences::Open(prefs.Path()));
    ProgressStore::SaveCoins(0);
    {
        // The scene ends inside this block, before the store is closed.
        Scene scene;
        SceneObject& hud = scene.CreateObject("Coins label");
        Text& label = hud.Add<Text>();
        label.SetText("authored");
        UIAnimatedText& counter = hud.Add<UIAnimatedText>();
        UICoinsCountText& readout = hud.Add<UICoinsCountText>();
        readout._animatedText = &counter;
        CoinsManager& wallet = scene.CreateObject("Wallet").Add<CoinsManager>();
        scene.Wake();
        // Loaded after Wake, when the readout is already enabled, so a balance announced by the
        // load can reach it.
        wallet.Load();
        // Four frames for a full count and one to settle. Zero equals the counter's starting
        // value, so nothing is written in that time.
        for (int i = 0; i < 5; ++i) scene.Step(kStep);
        EXPECT_EQ(label.GetText(), "authored");

        // The sale raises the balance from 0 to 40; the wallet's change event then carries the new
        // balance to the readout and on to the counter.
        FactoryManager::OnGrassSelled.Raise(40);
        for (int i = 0; i < 5; ++i) scene.Step(kStep);
        EXPECT_EQ(label.GetText(), "40");
    }
    Preferences::Close();
}

TEST(UICoinsCountTextTest, EachReadoutPassesItsWalletsBalanceToTheOverridableUpdate) {
    {
        SCOPED_TRACE("coins");
        // The two calls pass the same pair of events in opposite order, so a readout wired to the
        // wrong wallet fails in its own block.
        ExpectTheBalanceEventReachesTheOverride<UICoinsCountText>(CoinsManager::OnCoinsCountChanged,
                                                                  CrystalsManager::OnCrystalsCountChanged);
    }
    {
        SCOPED_TRACE("crystals");
        ExpectTheBalanceEventReachesTheOverride<UICrystalsCountText>(CrystalsManager::OnCrystalsCountChanged,
                                                                     CoinsManager::OnCoinsCountChanged);
    }
}
