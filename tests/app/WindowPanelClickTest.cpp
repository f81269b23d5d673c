// The upgrade panel in the real window, pressed with SDL mouse events as a person's mouse makes them: a press
// and a release over the speed row's coin button buys a speed level, over the close button closes the panel
// and gives the wheel back. Left out of the suite's discovered tests, it runs in processes of its own: under
// SDL's offscreen driver (cli.panel_click_offscreen) and in a visible window under a virtual X server
// (cli.panel_click_xvfb), with the leak check off. At the exit of a sanitized process that has had a GL
// context with the whole game scene, the leak checker's thread-stopping tracer can crash on the driver's
// threads, and a crash in the checker is no finding of ours.

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/WindowRunner.h"
#include "economy/CoinsManager.h"
#include "foundation/ProgressStore.h"
#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerMove.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "support/TempDir.h"
#include "upgrades/UIUpgradableButtonView.h"
#include "upgrades/UIUpgradeView.h"
#include "upgrades/UpgradableItem.h"
#include "upgrades/UpgradeZone.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWidth = 960, kHeight = 540; // window points, also the widgets' canvas

// A left click at the centre of `widget`, as SDL reports one from the mouse.
void PushClick(const Widget& widget) {
    const Rect r = widget.ScreenRect(static_cast<float>(kWidth), static_cast<float>(kHeight));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.which = 0;
        e.button.x = static_cast<Sint32>(r.x + r.width * 0.5f);
        e.button.y = static_cast<Sint32>(r.y + r.height * 0.5f);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
}

TEST(WindowPanelClickTest, MouseClicksBuyAnUpgradeAndCloseThePanel) {
    TempDir data;
    const std::string previousData = Files::PersistentDataPath();
    Files::SetPersistentDataPath(data.Path());
    Preferences::Close();
    ProgressStore::SaveCoins(500);

    LaunchOptions options;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    std::unique_ptr<WindowRunner> window = WindowRunner::Open(options, &error);
    ASSERT_TRUE(window) << error;
    std::unique_ptr<FieldContentPack> content =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    {
        Scene scene;
        SceneBuilder builder(scene, *content);
        builder.Build();
        FrameStats stats;
        // The station would do this as the vehicle drives in.
        UpgradeZone::OnUpgradeZoneEntered.Raise();
        builder.Vehicle().move->DisableInput();
        window->Run(scene, 2, stats);
        const UpgradePanelPrefab::Parts& panel = builder.UpgradePanel();
        ASSERT_TRUE(panel.upgradeView->IsOpen());
        UpgradableItem& speed = *panel.items[0];
        const Button& buy = speed._buyButtonCoins->GetButton();
        ASSERT_TRUE(buy.IsVisible() && buy.interactable) << "500 coins pay for a speed level";
        const int price = speed.Prices().coinsCount;

        PushClick(buy);
        window->Run(scene, 2, stats);
        EXPECT_EQ(ProgressStore::PlayerSpeedLvl(), 1);
        EXPECT_EQ(builder.Coins()->CoinsCount(), 500 - price);
        EXPECT_EQ(ProgressStore::CoinsCount(), 500 - price);

        PushClick(*panel.close);
        window->Run(scene, 30, stats); // the hide animation plays out
        EXPECT_FALSE(panel.upgradeView->IsOpen());
        EXPECT_TRUE(builder.Vehicle().move->IsInputEnabled()) << "closing gives the wheel back";
    }
    window.reset();
    BackgroundWriter::Shared().Flush();
    Preferences::Close();
    Files::SetPersistentDataPath(previousData);
}

} // namespace
