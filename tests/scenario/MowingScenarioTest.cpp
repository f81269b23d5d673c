// The heart of the game, headless: the player drives over a small field with the stick held, the cutter
// cuts the masks along the path, every cut pixel lands in the trailer as its zone's grass kind, every
// cutting frame pulses the vibrator, the HUD follows, and a full trailer stops the mowing until a capacity
// upgrade makes room.

#include "field/TileInfo.h"
#include "foundation/ProgressStore.h"
#include "mower/KnifeRotator.h"
#include "mower/PlayerDrawing.h"
#include "mower/PlayerMove.h"
#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Joystick.h"
#include "platform/Preferences.h"
#include "platform/Widgets.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct FullListener {
    int raised = 0;
    void OnFull() { ++raised; }
    FullListener() { PlayerTrailer::OnTrailerIsFull.Subscribe<&FullListener::OnFull>(this); }
    ~FullListener() { PlayerTrailer::OnTrailerIsFull.Unsubscribe<&FullListener::OnFull>(this); }
};

// What the cutter must have done, worked out the plain way: each stroke stamps every pixel within the pen
// radius of the pixel under the vehicle into the one tile the cast hit, clamped to that tile's border, over
// standing grass only.
class ReferenceField {
public:
    explicit ReferenceField(MowingScene& field) : _field(field) {
        for (int t = 0; t < MowingScene::kTileCount; ++t) {
            const Texture& mask = field.Mask(t);
            _red[static_cast<size_t>(t)].resize(static_cast<size_t>(mask.Width() * mask.Height()));
            for (int y = 0; y < mask.Height(); ++y)
                for (int x = 0; x < mask.Width(); ++x) Red(t, x, y) = mask.Pixel(x, y)[0];
        }
    }

    void Stroke(int tile, Vector3 position, int radius) {
        const Texture& mask = _field.Mask(tile);
        const Tiled::Vector3Int centre =
            _field.tiles[static_cast<size_t>(tile)].info->WorldToPixelCoordinates(position);
        for (int a = -radius; a <= radius; ++a) {
            for (int b = -radius; b <= radius; ++b) {
                if (a * a + b * b > radius * radius) continue;
                const int x = std::clamp(centre.x + a, 0, mask.Width() - 1);
                const int y = std::clamp(centre.z + b, 0, mask.Height() - 1);
                if (Red(tile, x, y) != 0) continue;
                Red(tile, x, y) = 255;
                const Color zone = _field.tiles[static_cast<size_t>(tile)].zones->GetPixel(x, y);
                ++cutByKind[static_cast<int>(_field.zoneColors[zone])];
            }
        }
    }

    // Whether every mask is exactly as the strokes made it.
    ::testing::AssertionResult Matches() {
        for (int t = 0; t < MowingScene::kTileCount; ++t) {
            const Texture& mask = _field.Mask(t);
            for (int y = 0; y < mask.Height(); ++y)
                for (int x = 0; x < mask.Width(); ++x)
                    if (mask.Pixel(x, y)[0] != Red(t, x, y))
                        return ::testing::AssertionFailure()
                               << "tile " << t << " pixel (" << x << ", " << y << ") is "
                               << int(mask.Pixel(x, y)[0]) << ", expected " << int(Red(t, x, y));
        }
        return ::testing::AssertionSuccess();
    }

    std::map<int, int> cutByKind; // grass kind -> pixels cut

private:
    uint8_t& Red(int tile, int x, int y) {
        return _red[static_cast<size_t>(tile)][static_cast<size_t>(y * _field.Mask(tile).Width() + x)];
    }

    MowingScene& _field;
    std::array<std::vector<uint8_t>, MowingScene::kTileCount> _red;
};

class MowingScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        ASSERT_TRUE(Preferences::Open(_prefs.Path()));
        Haptics::ClearRecorded();
    }
    void TearDown() override {
        Joystick::SetAxes(0, 0);
        Preferences::Close();
        Files::SetPersistentDataPath(_previousDataPath);
    }

    int TileHit(const MowingScene& field) const {
        const SceneObject* hit = field.drawing->Hit().Object();
        for (int t = 0; t < MowingScene::kTileCount; ++t)
            if (hit == &field.tiles[static_cast<size_t>(t)].info->Object()) return t;
        return -1;
    }

    // One frame with the stick held; the reference follows every stroke the vehicle was due to make.
    // Returns the pixels the frame cut.
    int Frame(MowingScene& field, ReferenceField& reference, int& pulses) {
        const bool wasFull = field.trailer->IsFull();
        const int before = field.CountNonGrass();
        const uint64_t played = Haptics::PlayedCount();
        field.Step();
        if (!wasFull) {
            const int tile = TileHit(field);
            EXPECT_GE(tile, 0) << "the vehicle left the field";
            if (tile >= 0)
                reference.Stroke(tile, field.vehicle->GetTransform().Position(), field.drawing->PenRadius());
        }
        const int cut = field.CountNonGrass() - before;
        const uint64_t pulsed = Haptics::PlayedCount() - played;
        EXPECT_EQ(pulsed, cut > 0 ? 1u : 0u) << "one pulse in every frame that cuts, none otherwise";
        pulses += static_cast<int>(pulsed);
        return cut;
    }

    TempDir _data, _prefs;
    std::string _previousDataPath;
};

TEST_F(MowingScenarioTest, DrivingMowsTheFieldFillsTheTrailerAndStopsWhenFull) {
    MowingScene field;
    field.Wake();
    field.HandOverGrassTable();
    field.EnableInput();
    FullListener full;
    ReferenceField reference(field);
    const int capacity = field.options.capacities[0];
    const Vector3 stick = Vector3(1.0f, 0.0f, 0.8f).Normalized();
    Joystick::SetAxes(1.0f, 0.8f);

    // Well short of full: everything cut is aboard.
    int pulses = 0, cut = 0;
    for (int i = 0; i < 50; ++i) cut += Frame(field, reference, pulses);
    ASSERT_GT(cut, 40);
    ASSERT_LT(cut, capacity);

    const Vector3 travelled = field.vehicle->GetTransform().Position() - field.options.vehicleStart;
    EXPECT_GT(Vector3::Dot(travelled, stick), 3.0f);
    EXPECT_LT(Vector3::Cross(travelled, stick).Magnitude(), 1e-3f) << "the vehicle drives along the stick";
    EXPECT_GT(Vector3::Dot(field.body->Forward(), stick), 0.99f) << "the body turns towards the stick";
    // Dragged to the hitch before the body's last small turn moved it on.
    EXPECT_NEAR(field.trailerNode->Position().x, field.hitch->Position().x, 0.01f);
    EXPECT_NEAR(field.trailerNode->Position().z, field.hitch->Position().z, 0.01f);

    EXPECT_TRUE(reference.Matches()) << "the masks are cut along the path and nowhere else";
    EXPECT_EQ(field.trailer->TotalGrassCount(), cut);
    std::map<int, int> aboard;
    for (const auto& [kind, count] : field.trailer->GrassTypes()) aboard[static_cast<int>(kind)] = count;
    EXPECT_EQ(aboard, reference.cutByKind);
    EXPECT_GE(aboard.size(), 2u) << "the path crosses zones of several kinds";

    EXPECT_GT(pulses, 20) << "a pixel every few frames at this speed";
    for (const Haptics::Waveform& pulse : Haptics::Recorded()) {
        EXPECT_EQ(std::vector<long>(pulse.Timings().begin(), pulse.Timings().end()),
                  (std::vector<long>{0, 20}));
        EXPECT_EQ(std::vector<int>(pulse.Amplitudes().begin(), pulse.Amplitudes().end()),
                  (std::vector<int>{0, 40}));
        EXPECT_EQ(pulse.repeat, -1);
    }
    EXPECT_EQ(field.counterLabel->GetText(), std::to_string(cut / 10));
    EXPECT_FLOAT_EQ(field.loadSlider->Value(), static_cast<float>(cut) / static_cast<float>(capacity));
    EXPECT_GT(field.rotator->CurrentSpeed(), 0.0f) << "the cutter spins inside the gather zone";
    EXPECT_EQ(full.raised, 0);

    // On until the trailer fills.
    int frames = 0;
    while (!field.trailer->IsFull() && frames++ < 300) Frame(field, reference, pulses);
    ASSERT_TRUE(field.trailer->IsFull());
    EXPECT_EQ(full.raised, 1);
    EXPECT_TRUE(reference.Matches()) << "the filling stroke is cut whole, its surplus lost";
    int units = 0;
    for (const auto& [kind, count] : field.trailer->GrassTypes()) units += count;
    EXPECT_EQ(units, capacity);
    EXPECT_EQ(field.counterLabel->GetText(), std::to_string(capacity / 10));
    EXPECT_FLOAT_EQ(field.loadSlider->Value(), 1.0f);
    EXPECT_TRUE(field.sheafAnimator->GetBool("IsFull"));

    // Full: the cutter ramps down, the vehicle drives on at its plain speed and cuts nothing.
    const int pulsesWhenFull = pulses;
    const Vector3 whereFull = field.vehicle->GetTransform().Position();
    const int nonGrassWhenFull = field.CountNonGrass();
    for (int i = 0; i < 30; ++i) Frame(field, reference, pulses);
    EXPECT_EQ(field.CountNonGrass(), nonGrassWhenFull);
    EXPECT_EQ(pulses, pulsesWhenFull);
    EXPECT_EQ(field.rotator->CurrentSpeed(), 0.0f);
    EXPECT_EQ(field.move->GrassResistance(), 0.0f);
    EXPECT_GT((field.vehicle->GetTransform().Position() - whereFull).Magnitude(), 2.0f);
    EXPECT_EQ(full.raised, 1);

    // A capacity upgrade while full makes room again.
    ProgressStore::SaveTrailerCapacityLvl(1);
    TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Raise();
    EXPECT_FALSE(field.trailer->IsFull());
    cut = 0;
    for (int i = 0; i < 10; ++i) cut += Frame(field, reference, pulses);
    EXPECT_GT(cut, 0);
    EXPECT_EQ(field.trailer->TotalGrassCount(), capacity + cut);
    EXPECT_TRUE(reference.Matches());
}

} // namespace
