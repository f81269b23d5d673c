/*
 * Builds a vehicle with a cutter head and several blade models, then switches blades by level. A
 * switch hides the previous model, shows the new one and hands its wind sprite to the colour
 * component, which fades that sprite while the rotator turns. A level without a model logs a
 * warning and changes nothing. The last test sets the blade while the scene is still being
 * created, when the head's own components have yet to be.
 */
#include "mower/KnifeBlades.h"

#include "mower/KnifeBladeColor.h"
#include "mower/KnifeBladeView.h"
#include "mower/KnifeRotator.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Sets the blade while it is itself being created, as the vehicle does from its root object, which is
// created before the cutter head below it.
class BladeSetterAtCreation : public Component {
public:
    KnifeBlades* blades = nullptr;
    int level = 0;
    void OnCreate() override { blades->SetCurrentBladeIndex(level); }
};

// The root is created before the cutter node, and the members are initialised in the order they
// are declared, so the scene must stay first. The models start active, and the test wakes the
// scene itself once its extra components are added.
struct BladeSet {
    Scene scene;
    SceneObject& root = scene.CreateObject("Vehicle");
    SceneObject& node = scene.CreateObject("Cutter", &root);
    KnifeRotator& rotator = node.Add<KnifeRotator>();
    KnifeBladeColor& color = node.Add<KnifeBladeColor>();
    KnifeBlades& blades = node.Add<KnifeBlades>();
    std::vector<SceneObject*> models;
    std::vector<SpriteRenderer*> sprites;

    explicit BladeSet(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject& model = scene.CreateObject("Blade", &node);
            SpriteRenderer& wind = scene.CreateObject("Wind", &model).Add<SpriteRenderer>();
            // Each sprite gets its own red, 0.1 for the first and 0.2 for the second, so a colour
            // copied from another blade is noticed. Alpha starts at 0, so whatever it shows later
            // came from the fade.
            wind.SetColor(Color(0.1f * static_cast<float>(i + 1), 0.5f, 0.5f, 0.0f));
            model.Add<KnifeBladeView>()._bladeWindRenderer = &wind;
            blades._blades.push_back(model.Get<KnifeBladeView>());
            models.push_back(&model);
            sprites.push_back(&wind);
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (SceneObject* m : models) shown.push_back(m->ActiveSelf());
        return shown;
    }
};

TEST(KnifeBladesTest, SwitchingShowsOnlyTheNewBladeAndHandsOverItsSprite) {
    BladeSet set(3);
    set.scene.Wake();
    ASSERT_EQ(set.blades.CurrentBladeIndex(), -1);

    // All three models remain active because a switch hides only the blade that was current, and
    // at -1 there is none.
    set.blades.SetCurrentBladeIndex(1); // from -1: nothing is switched off
    EXPECT_EQ(set.Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(set.color.BladeSprite(), set.sprites[1]);

    // Hidden by hand so that a repeated call which did any work would show the model again and be
    // caught.
    set.models[1]->SetActive(false);
    set.blades.SetCurrentBladeIndex(1); // same level: untouched
    EXPECT_EQ(set.Shown(), (std::vector<bool>{true, false, true}));

    // Shown again first, so that its being hidden below can only come from the switch to blade 2.
    set.models[1]->SetActive(true);
    set.blades.SetCurrentBladeIndex(2);
    EXPECT_EQ(set.Shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(set.blades.CurrentBladeIndex(), 2);
    EXPECT_EQ(set.color.BladeSprite(), set.sprites[2]);
}

// The fade's progress belongs to the spin, not to the sprite. Blade 0 reaches 0.26 in the step
// taken as the rotation starts, with no frame in between; after the next half second blade 1
// stands at 0.52, twice that, although its own alpha began at 0.
TEST(KnifeBladesTest, BladeSwitchedWhileSpinningFadesWithItsOwnColour) {
    BladeSet set(2);
    set.scene.Wake();
    set.blades.SetCurrentBladeIndex(0);
    set.scene.Step(0.5f);
    set.rotator.StartRotating();
    set.blades.SetCurrentBladeIndex(1);
    set.scene.Step(0.5f);
    EXPECT_EQ(set.sprites[1]->GetColor(), Color(0.2f, 0.5f, 0.5f, 0.52f));
    EXPECT_FLOAT_EQ(set.sprites[0]->GetColor().a, 0.26f); // left where the switch found it
}

TEST(KnifeBladesTest, LevelWithoutAModelIsLoggedAndKeepsTheShownBlade) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so the previous one must be put back before
    // this test returns.
    const Log::Sink previous =
        Log::SetSink([&warnings](LogLevel level, std::string_view source, std::string_view message) {
            if (level == LogLevel::Warning)
                warnings.push_back(std::string(source) + ": " + std::string(message));
        });
    BladeSet set(2);
    set.scene.Wake();
    set.blades.SetCurrentBladeIndex(0);
    // With two blades, 2 is the first index past the end. The negative case is -2 because -1 is
    // the index held before any blade is set.
    for (int level : {2, -2}) {
        SCOPED_TRACE(level);
        // Emptied for each level, since the comparison below demands exactly one warning.
        warnings.clear();
        EXPECT_NO_THROW(set.blades.SetCurrentBladeIndex(level));
        EXPECT_EQ(warnings, std::vector<std::string>{"KnifeBlades: no blade model for cutter-power level " +
                                                     std::to_string(level) + "; the shown blade stays"});
        EXPECT_EQ(set.blades.CurrentBladeIndex(), 0);
        EXPECT_EQ(set.Shown(), (std::vector<bool>{true, true}));
        EXPECT_EQ(set.color.BladeSprite(), set.sprites[0]);
    }
    Log::SetSink(previous);
}

// The setter sits on the root, so its creation callback runs before those of the head's
// components. The sprite handed over that early must still be in place once the whole scene has
// woken.
TEST(KnifeBladesTest, BladeSetByTheVehicleBeforeTheHeadIsCreatedStillReachesTheFade) {
    BladeSet set(2);
    BladeSetterAtCreation& setter = set.root.Add<BladeSetterAtCreation>();
    setter.blades = &set.blades;
    setter.level = 1;
    set.scene.Wake();
    EXPECT_EQ(set.color.BladeSprite(), set.sprites[1]);
}

} // namespace
