// The level's readouts on the HUD: UILevelProgressSlider, UILevelProgressStars and UILevelProgressView.
#include "levels/LevelManager.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "support/ViewRig.h"
#include "ui/UILevelProgressSlider.h"
#include "ui/UILevelProgressStars.h"
#include "ui/UILevelProgressView.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// A slider readout that shows the share its own way: what the event reaches when the operation is overridden.
class RecordingSlider : public UILevelProgressSlider {
public:
    // Holds the shares as the event delivers them, before a slider limits them.
    std::vector<float> values;
    void ChangeSliderValue(float value) override { values.push_back(value); }
};

// Three stars, each a mark and a tinted icon, on one woken object.
struct Stars {
    Scene scene;
    SceneObject& holder = scene.CreateObject("Stars");
    UILevelProgressStars& stars = holder.Add<UILevelProgressStars>();

    Stars() {
        for (int i = 0; i < 3; ++i) {
            // The mark is left switched on, so an unearned star has to be hidden actively. The
            // icon starts half transparent, which makes the change to opaque visible.
            SceneObject& mark = scene.CreateObject("Earned", &holder);
            Image& icon = scene.CreateObject("Icon", &holder).Add<Image>();
            icon.color = {0.9f, 0.8f, 0.2f, 0.5f};
            stars._starsAndIcons.push_back({&mark, &icon});
        }
        // Woken after the list is filled, so the readout has its stars before it hears an event.
        scene.Wake();
    }
    std::vector<bool> Marks() const {
        std::vector<bool> shown;
        for (const auto& entry : stars._starsAndIcons) shown.push_back(entry.star->ActiveSelf());
        return shown;
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& entry : stars._starsAndIcons) alphas.push_back(entry.icon->color.a);
        return alphas;
    }
};

} // namespace

TEST(UILevelProgressTest, TheSliderFollowsTheCollectedShareThroughItsOverridableOperation) {
    Scene scene;
    SceneObject& object = scene.CreateObject("Level slider");
    Slider& slider = object.Add<Slider>();
    UILevelProgressSlider& plain = object.Add<UILevelProgressSlider>();
    plain._slider = &slider;
    // Sits on an object of its own beside the plain readout, so each Raise reaches both and the
    // raw value can be compared with the slider's.
    RecordingSlider& recording = scene.CreateObject("Recording").Add<RecordingSlider>();
    scene.Wake();

    LevelManager::OnCollectedGrassCountChanged.Raise(0.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    // The share is passed on as 1.7 and limited to 1 by the slider, not by the readout.
    LevelManager::OnCollectedGrassCountChanged.Raise(1.7f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "the slider keeps it in range";
    EXPECT_EQ(recording.values, (std::vector<float>{0.4f, 1.7f}));

    plain.SetEnabled(false);
    recording.SetEnabled(false);
    // With both readouts disabled the slider must keep 1 and not drop to 0.1.
    LevelManager::OnCollectedGrassCountChanged.Raise(0.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST(UILevelProgressTest, EarnedStarsShowTheirMarkAndAnOpaqueIcon) {
    Stars s;
    // The key is the star's index and the value says whether it is earned.
    LevelManager::OnCollectedStars.Raise({{0, true}, {1, false}, {2, false}});
    EXPECT_EQ(s.Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(s.Alphas(), (std::vector<float>{1.0f, 0.5f, 0.5f}));
    // Compares all four channels: just the alpha may move, from 0.5 to 1.
    const Color& icon = s.stars._starsAndIcons[0].icon->color;
    EXPECT_EQ(icon, Color(0.9f, 0.8f, 0.2f, 1.0f)) << "the tint keeps its colour";

    LevelManager::OnCollectedStars.Raise({{0, true}, {1, true}, {2, false}});
    EXPECT_EQ(s.Marks(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(s.Alphas(), (std::vector<float>{1.0f, 1.0f, 0.5f}));
}

TEST(UILevelProgressTest, AStarMapThatDoesNotMatchTheStarsChangesNothing) {
    // The size alone is not enough to accept a map: the third has three entries but lacks index 0.
    // Applying the entries that do fit would switch on star 2, so the map has to be checked before
    // the first star is touched.
    const std::map<int, bool> maps[] = {
        {{0, true}, {1, true}},                       // too few
        {{0, true}, {1, true}, {2, true}, {3, true}}, // too many
        {{1, true}, {2, true}, {3, true}},            // the right count, other indices
        {},
    };
    for (const auto& map : maps) {
        SCOPED_TRACE(map.size());
        Stars s;
        // A valid mixed pattern comes first, so a rejected map that switched the stars all on or
        // all off would be noticed.
        LevelManager::OnCollectedStars.Raise({{0, false}, {1, true}, {2, false}});
        LevelManager::OnCollectedStars.Raise(map);
        EXPECT_EQ(s.Marks(), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(s.Alphas(), (std::vector<float>{0.5f, 1.0f, 0.5f}));
    }
}

TEST(UILevelProgressTest, TheViewHidesWhenThePlatformSetsOffAndShowsOnArrival) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "with a hide animation" : "without an animator");
        ViewRig<UILevelProgressView> p(animated);
        PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise();
        if (animated) {
            EXPECT_TRUE(p.animator->IsTriggerSet("Hide"));
            // The short step takes the animator into its hide state and the longer one outlasts
            // that state, after which the view is off.
            p.scene.Step(0.1f);
            p.scene.Step(0.6f);
        }
        EXPECT_FALSE(p.view.ActiveSelf());
        PlatformMoveBetweenLevels::OnPlatformArrived.Raise();
        EXPECT_TRUE(p.view.ActiveSelf());

        // Disabled while the view is up, so the next start event has something to hide if it still
        // gets through.
        p.panel.SetEnabled(false); // no longer listening
        PlatformMoveBetweenLevels::OnPlatformStartMoving.Raise();
        EXPECT_TRUE(p.view.ActiveSelf());
        // With an animator the view would stay up at this point even if the panel had reacted, so
        // the trigger is what tells.
        if (animated) {
            EXPECT_FALSE(p.animator->IsTriggerSet("Hide"));
        }
    }
}
