/*
 * Tests direct sampling of clips on a small hierarchy, without stepping the scene. Track paths are
 * resolved from the object that holds the player, and sampling by name or by state index writes
 * straight into local transforms. The fixture's clip has one track for a grandchild and one for
 * the object itself, with keys at different times.
 */
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A trailer with a load node two levels down and a clip that grows the load and slides the trailer.
class AnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        trailer = &scene.CreateObject("Trailer");
        SceneObject& body = scene.CreateObject("Body", trailer);
        sheaf = &scene.CreateObject("Sheaf", &body);
        AnimationClip clip("SheafBody", 2.0f, 30.0f);
        // The later key is added first, so the sampled heights are right only if the track sorts
        // its keys by time.
        clip.AddTrack("Body/Sheaf").ScaleKey(2.0f, {1, 1, 1}).ScaleKey(0.0f, {1, 0, 1}); // keys out of order
        // An empty path targets the player's own object.
        clip.AddTrack("").PositionKey(0.0f, {0, 0, 0}).PositionKey(1.0f, {4, 0, 0}).PositionKey(2.0f, {4, 2, 0});
        player = &trailer->Add<AnimationPlayer>();
        player->AddClip(std::move(clip));
        scene.Wake();
    }

    Scene scene;
    SceneObject* trailer = nullptr;
    SceneObject* sheaf = nullptr;
    AnimationPlayer* player = nullptr;
};
} // namespace

// Normalised time is scaled by the 2 s length: 0.75 is 1.5 s, halfway between the position keys at
// 1 s and 2 s, so y is 1, while the scale track has a single span and gives 0.75.
TEST_F(AnimationPlayerTest, SamplesEveryTrackAtTheNormalisedTimeBetweenKeys) {
    struct Case {
        float normalizedTime;
        float sheafHeight;
        Vector3 position;
    } cases[] = {
        {0.0f, 0.0f, {0, 0, 0}},  {0.25f, 0.25f, {2, 0, 0}}, {0.5f, 0.5f, {4, 0, 0}},
        {0.75f, 0.75f, {4, 1, 0}}, {1.0f, 1.0f, {4, 2, 0}},  {-0.5f, 0.0f, {0, 0, 0}}, // clamped below
        {3.0f, 1.0f, {4, 2, 0}},                                                        // clamped above
    };
    for (const Case& c : cases) {
        player->Sample("SheafBody", c.normalizedTime);
        EXPECT_NEAR(sheaf->GetTransform().LocalScale().y, c.sheafHeight, 1e-5f) << "t=" << c.normalizedTime;
        EXPECT_EQ(trailer->GetTransform().LocalPosition(), c.position) << "t=" << c.normalizedTime;
    }
    // The last case sampled at 3.0, so the stored time is the clamped one.
    EXPECT_EQ(player->NormalizedTime(player->StateIndex("SheafBody")), 1.0f);
}

TEST_F(AnimationPlayerTest, ReportsLengthAndFrameRateAndRefusesUnknownStates) {
    EXPECT_EQ(player->Length("SheafBody"), 2.0f);
    EXPECT_EQ(player->FrameRate("SheafBody"), 30.0f);
    EXPECT_EQ(player->StateIndex("TrailerUpgrade"), -1);
    // StateIndex reports an unknown name as -1, but the calls that take a name throw.
    EXPECT_THROW(player->Length("TrailerUpgrade"), std::out_of_range);
    EXPECT_THROW(player->Sample("TrailerUpgrade", 0.5f), std::out_of_range);
}

TEST_F(AnimationPlayerTest, RotationKeysSlerpAndUnkeyedChannelsAreLeftAlone) {
    AnimationClip turn("TrailerUpgrade", 1.0f);
    turn.AddTrack("Body").RotationKey(0.0f, Quaternion::Identity()).RotationKey(1.0f, Quaternion::Euler(0, 90, 0));
    int state = player->AddClip(std::move(turn)); // added after creation: bound at its first sample
    SceneObject& body = *sheaf->Parent();
    body.GetTransform().SetLocalPosition({1, 2, 3});
    player->Sample(state, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(body.GetTransform().LocalRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
    // The clip keys rotation only, so the position set by hand must survive the sample.
    EXPECT_EQ(body.GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(AnimationPlayerTest, TrackWithAMissingPathIsLoggedAndSkipped) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    AnimationClip clip("Broken", 1.0f);
    clip.AddTrack("Body/Missing").PositionKey(0.0f, {9, 9, 9});
    clip.AddTrack("Body/Sheaf").PositionKey(0.0f, {0, 5, 0});
    int state = player->AddClip(std::move(clip));
    player->Sample(state, 0.0f);
    // Put the old sink back before the ASSERT, which can return early; the lambda refers to a
    // local vector.
    Log::SetSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Body/Missing"), std::string::npos) << warnings[0];
    EXPECT_EQ(sheaf->GetTransform().LocalPosition(), Vector3(0, 5, 0)) << "the other tracks still pose";
}
