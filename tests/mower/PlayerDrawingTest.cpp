/*
 * Runs strokes of the cutter over a mowing field and checks what they leave behind: the cut mask,
 * the trailer's load, the resistance handed to the vehicle, the haptic pulse and the logged
 * warnings. The fixture points the data path and the preferences at temporary folders, and Make()
 * builds a woken field with the vehicle on a known pixel and a pen of radius 1. The tests then
 * place the physics body, call CheckTiles() themselves and read the results. The data path,
 * preferences, log sink, haptics counter and game events are process-wide, so they are cleared,
 * restored or detached around their use.
 */
#include "mower/PlayerDrawing.h"

#include "field/TileInfo.h"
#include "foundation/ProgressStore.h"
#include "mower/KnifeScaleHandler.h"
#include "mower/PlayerMove.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "support/MowingScene.h"
#include "support/TempDir.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/KnifeSizeUpgradableItem.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The 32 x 32 pixel tile 0 spans world x and z from -8 to 0, four pixels a world unit. Around pixel (24, 15)
// the radius-1 disc is cut in the order (24,15), (24,16), (24,14), (25,15), (23,15); (24,16) grows kind
// LVL_4 (resistance 4), the others LVL_2 (resistance 1).
constexpr int kCentreX = 24, kCentreY = 15;
// The order matters: tests cut pixels beforehand from the end of this list, and a filling trailer
// keeps those at its start.
const std::pair<int, int> kDisc[] = {{24, 15}, {24, 16}, {24, 14}, {25, 15}, {23, 15}};

// The added half aims at the middle of the pixel, away from its edges where rounding could pick a
// neighbour. Pixel (24, 15) gives x = -8 + 24.5 / 4 = -1.875 and z = -8 + 15.5 / 4 = -4.125.
Vector3 OnTile0(float px, float py) {
    return {-8.0f + (px + 0.5f) / 4.0f, 0.0f, -8.0f + (py + 0.5f) / 4.0f};
}

// Collects warning texts while it lives and puts the previous sink back when destroyed. The sink
// captures this object's address, so the object must stay where it was constructed.
struct Warnings {
    std::vector<std::string> lines;
    Log::Sink previous;
    Warnings() {
        previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~Warnings() { Log::SetSink(previous); }
};

class PlayerDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_data.Path());
        ASSERT_TRUE(Preferences::Open(_prefs.Path()));
        Haptics::ClearRecorded();
    }
    // The field goes first, while the preferences and data path it was built on are still in
    // place. The temporary folders are members, so they outlive this call.
    void TearDown() override {
        field.reset();
        Preferences::Close();
        Files::SetPersistentDataPath(_previousDataPath);
    }

    // The field woken and one frame run (the trailer sets its capacity before the first frame), the vehicle
    // standing still on pixel (24, 15) of tile 0.
    MowingScene& Make(MowingSceneOptions options = {}, bool handOverTable = true) {
        options.vehicleStart = OnTile0(kCentreX, kCentreY);
        // Destroys the old field before the new one is built; assignment alone would have both
        // alive for a moment. Tests that call Make() in a loop depend on this, and references from
        // an earlier call dangle afterwards.
        field.reset();
        field = std::make_unique<MowingScene>(std::move(options));
        field->Wake();
        if (handOverTable) field->HandOverGrassTable();
        field->Step();
        field->drawing->SetPenRadius(1);
        return *field;
    }
    void Cut(int x, int y) { field->Mask(0).SetPixel(x, y, Color::White()); }
    // Keys are the numeric kinds, so 1 stands for LVL_2 and 3 for LVL_4 in the expected maps.
    std::map<int, int> Aboard() const {
        std::map<int, int> kinds;
        for (const auto& [kind, count] : field->trailer->GrassTypes()) kinds[static_cast<int>(kind)] = count;
        return kinds;
    }

    std::unique_ptr<MowingScene> field;
    // Constructed before SetUp() runs, so warnings raised while the field is built count too. The
    // exact counts in the tests rely on that being silent.
    Warnings warnings;

private:
    TempDir _data, _prefs;
    std::string _previousDataPath;
};

TEST_F(PlayerDrawingTest, AStrokeWeighsLoadsAndPulsesWhatItCuts) {
    struct Case {
        int precut; // how many of the disc's pixels, from the last in stroke order, were cut before
        float resistance;
        std::map<int, int> kinds;
    };
    const Case cases[] = {
        {0, (1 + 4 + 1 + 1 + 1) / 5.0f, {{1, 4}, {3, 1}}},
        {1, (1 + 4 + 1 + 1) / 4.0f, {{1, 3}, {3, 1}}},
        {2, 0.0f, {{1, 2}, {3, 1}}}, // three pixels or fewer never slow the vehicle
        {4, 0.0f, {{1, 1}}},
        {5, 0.0f, {}}, // nothing left to cut: no pulse, no load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("precut " + std::to_string(c.precut));
        MowingScene& scene = Make();
        // Cuts from the end of the stroke order: with precut 2, (23,15) and (25,15) go, and the
        // LVL_4 pixel stays among the three left. Their resistances 1, 4 and 1 would average 2,
        // yet the expected value is 0.
        for (int i = 0; i < c.precut; ++i) Cut(kDisc[4 - i].first, kDisc[4 - i].second);
        // An arbitrary value no case expects, so a result of 0 proves that the stroke wrote it.
        scene.move->SetGrassResistance(99.0f);
        // The counter keeps running across the cases of this loop, so only the difference belongs
        // to this stroke.
        const uint64_t pulses = Haptics::PlayedCount();

        scene.drawing->CheckTiles();

        const int n = 5 - c.precut;
        EXPECT_FLOAT_EQ(scene.move->GrassResistance(), c.resistance);
        EXPECT_EQ(Haptics::PlayedCount() - pulses, n > 0 ? 1u : 0u);
        EXPECT_EQ(scene.trailer->TotalGrassCount(), n);
        EXPECT_EQ(scene.trailer->GrassCountForUI(), n);
        EXPECT_EQ(Aboard(), c.kinds);
        for (auto [x, y] : kDisc) EXPECT_NE(scene.Mask(0).Pixel(x, y)[0], 0) << x << ", " << y;
    }
}

TEST_F(PlayerDrawingTest, AFillingStrokeLoadsItsFirstPixelsAndLosesTheRest) {
    struct Case {
        int capacity;
        std::map<int, int> kinds;
    };
    // Capacity 2 takes (24,15) and (24,16), one LVL_2 and one LVL_4; capacity 3 adds (24,14), a
    // second LVL_2.
    for (const Case& c : {Case{2, {{1, 1}, {3, 1}}}, Case{3, {{1, 2}, {3, 1}}}}) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        MowingSceneOptions options;
        options.capacities = {c.capacity};
        MowingScene& scene = Make(options);
        int filled = 0;
        // A local class cannot use the function's local variables, so it reaches the counter
        // through a pointer.
        struct Listener {
            int* raised;
            void OnFull() { ++*raised; }
        } listener{&filled};
        PlayerTrailer::OnTrailerIsFull.Subscribe<&Listener::OnFull>(&listener);

        scene.drawing->CheckTiles();
        // The event is static and outlives the listener, so leaving it subscribed would let a
        // later raise call into a dead object.
        PlayerTrailer::OnTrailerIsFull.Unsubscribe<&Listener::OnFull>(&listener);

        EXPECT_EQ(Aboard(), c.kinds) << "the first pixels in stroke order";
        EXPECT_EQ(filled, 1);
        EXPECT_EQ(scene.drawing->PixelsCount(), 5) << "the counter hears of the whole stroke";
        EXPECT_EQ(scene.trailer->GrassCountForUI(), c.capacity);
        for (auto [x, y] : kDisc) EXPECT_NE(scene.Mask(0).Pixel(x, y)[0], 0) << "cut, even when lost";

        // Full: the next step cuts nothing and the grass no longer slows the vehicle.
        scene.physicsBody->MovePosition(OnTile0(8, 8));
        scene.move->SetGrassResistance(99.0f);
        scene.drawing->CheckTiles();
        EXPECT_EQ(scene.Mask(0).Pixel(8, 8)[0], 0);
        EXPECT_EQ(scene.move->GrassResistance(), 0.0f);
    }
}

TEST_F(PlayerDrawingTest, NothingIsCutBeforeALevelHandsOverItsTable) {
    MowingScene& scene = Make({}, false);
    scene.move->SetGrassResistance(7.0f);
    scene.drawing->CheckTiles();
    // The second stroke lets the warning count tell a single report from one per stroke.
    scene.drawing->CheckTiles();

    for (auto [x, y] : kDisc) EXPECT_EQ(scene.Mask(0).Pixel(x, y)[0], 0) << "no grass is cut, none lost";
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 0);
    EXPECT_EQ(scene.move->GrassResistance(), 7.0f);
    EXPECT_EQ(Haptics::PlayedCount(), 0u);
    EXPECT_EQ(warnings.lines.size(), 1u) << "said once";

    scene.HandOverGrassTable();
    // The vehicle has not moved. The full five pixels load now because the refused strokes left
    // the mask unmarked.
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 5);
}

TEST_F(PlayerDrawingTest, UnlistedZoneColoursCountAsTheNearestListedOneAndAreReportedOnce) {
    MowingScene& scene = Make();
    // One 8-bit step off the LVL_4 colour, and a colour of its own nearest LVL_1's.
    Color nearReeds = MowingScene::ZoneColor(3);
    nearReeds.b -= 1.0f / 255.0f;
    const Color nearMeadow = Color::FromBytes(170, 220, 100);
    Texture& zones = *scene.tiles[0].zones;
    zones.SetPixel(24, 16, nearReeds);
    zones.SetPixel(24, 14, nearReeds);
    // Lies outside the first stroke but inside the second, whose disc around (9, 8) includes (9,
    // 9).
    zones.SetPixel(9, 9, nearMeadow);

    scene.drawing->CheckTiles();
    EXPECT_EQ(Aboard(), (std::map<int, int>{{1, 3}, {3, 2}})) << "the stroke finishes";
    // Three LVL_2 pixels and two look-alikes counted as LVL_4 give 11 / 5 = 2.2.
    EXPECT_FLOAT_EQ(scene.move->GrassResistance(), (1 + 4 + 4 + 1 + 1) / 5.0f);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.lines[0], "zone colour (0.5882, 0.4314, 0.6627, 1.0000): no row of the colour table "
                                 "lists it; its pixels take the kind and resistance of the nearest listed "
                                 "colour");

    zones.SetPixel(9, 8, nearReeds);
    scene.physicsBody->MovePosition(OnTile0(9, 8));
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 10);
    // The second stroke adds one LVL_4 look-alike and four of kind 0: three from the zone itself
    // and the one recoloured at (9, 9).
    EXPECT_EQ(Aboard(), (std::map<int, int>{{0, 4}, {1, 3}, {3, 3}}));
    EXPECT_EQ(warnings.lines.size(), 2u) << "the LVL_4 look-alike again says nothing; the new colour is said";
}

TEST_F(PlayerDrawingTest, AKindWithoutAResistanceStillLoadsAndResistsNothing) {
    MowingScene& scene = Make();
    scene.grassTable.grassResistance.Remove(GrassLevel::LVL_2);
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 5);
    EXPECT_EQ(Aboard(), (std::map<int, int>{{1, 4}, {3, 1}})) << "the listed kind, not the nearest";
    // The four LVL_2 pixels add nothing to the sum but still count in the divisor, so the result
    // is 0.8 and not 4.
    EXPECT_FLOAT_EQ(scene.move->GrassResistance(), 4.0f / 5.0f);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.lines[0],
              "zone colour (0.3765, 0.7059, 0.2824, 1.0000): no resistance for kind LVL_2; counts as 0");

    scene.physicsBody->MovePosition(OnTile0(20, 8)); // the same LVL_2 zone, fresh grass
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 10);
    EXPECT_EQ(warnings.lines.size(), 1u) << "said once";
}

TEST_F(PlayerDrawingTest, OffTheFieldOrOverSomethingElseNothingChanges) {
    MowingScene& scene = Make();
    scene.move->SetGrassResistance(3.0f);
    scene.physicsBody->MovePosition({40.0f, 0.0f, 40.0f});
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.move->GrassResistance(), 3.0f);
    EXPECT_EQ(scene.trailer->TotalGrassCount(), 0);

    SceneObject& rock = scene.scene.CreateObject("Rock");
    // Sharing the tiles' layer puts a collider under the vehicle that is not a tile, which is a
    // different case from finding nothing there.
    rock.SetLayer(MowingScene::kTileLayer);
    rock.GetTransform().SetPosition({40.0f, 0.0f, 40.0f});
    rock.Add<BoxCollider>().isTrigger = true;
    scene.scene.Wake();
    scene.drawing->CheckTiles();
    scene.drawing->CheckTiles();
    EXPECT_EQ(scene.move->GrassResistance(), 3.0f);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(PlayerDrawingTest, TheCutterSizeFollowsTheSavedLevelUpgradesAndTheBooster) {
    // Saved before Make(), because the field takes its first cutter size from the store: level 1
    // gives scale 1.25.
    ProgressStore::SaveKnifeSizeLvl(1);
    MowingSceneOptions roomy;
    // The four strokes cut 49 + 149 + 81 + 81 = 360 pixels, so the trailer never fills and stops
    // the cutting.
    roomy.capacities = {1000};
    MowingScene& scene = Make(roomy);
    PlayerDrawing& drawing = *scene.drawing;
    // The options' radii are 4, 5 and 7 pixels at scales 1, 1.25 and 1.5. Make() narrowed the pen to 1
    // after creation; the size level is read from the store every time it changes.
    EXPECT_EQ(scene.cutterScale->CurrentScale(), Vector3(1.25f, 1.25f, 1.25f));

    struct Step {
        const char* what;
        void (*act)(PlayerDrawing&);
        int radius;
        float scale;
    };
    const Step steps[] = {
        {"upgrade",
         [](PlayerDrawing&) {
             // The event carries no level, so the store has to hold the new one before the event
             // is raised.
             ProgressStore::SaveKnifeSizeLvl(0);
             KnifeSizeUpgradableItem::OnKnifeSizeChanged.Raise();
         },
         4, 1.0f},
        {"booster", [](PlayerDrawing& d) { d.StartBooster(); }, 7, 1.5f},
        {"upgrade during the booster",
         [](PlayerDrawing&) {
             // An upgrade overrides a running booster: the radius drops from 7 to the saved
             // level's 5, and ending the booster afterwards leaves it there.
             ProgressStore::SaveKnifeSizeLvl(1);
             KnifeSizeUpgradableItem::OnKnifeSizeChanged.Raise();
         },
         5, 1.25f},
        {"booster ends", [](PlayerDrawing& d) { d.StopBooster(); }, 5, 1.25f},
    };
    // One entry per step, since the loop advances through them without a bound; a fifth step needs
    // a fifth position. The widest disc, 7 pixels or 1.75 units, spans x from -3.95 to -0.45 and
    // so stays clear of its neighbours.
    const float xs[] = {-6.0f, -2.2f, 2.2f, 6.0f}; // world x of fresh grass clear of the stones and borders
    const float* x = xs;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(drawing);
        EXPECT_EQ(drawing.PenRadius(), step.radius);
        EXPECT_EQ(scene.cutterScale->CurrentScale(), Vector3(step.scale, step.scale, step.scale));
        EXPECT_EQ(scene.cutterScale->GetTransform().LocalScale(),
                  Vector3(step.scale, step.scale, step.scale));

        // The next stroke, on fresh grass, cuts the new disc.
        scene.physicsBody->MovePosition({*x++, 0.0f, 6.0f});
        const int before = scene.trailer->TotalGrassCount();
        drawing.CheckTiles();
        int disc = 0;
        // Counts the pixel offsets within the radius, edge included, independently of the drawing
        // code: radius 1 gives 5, radius 4 gives 49.
        for (int a = -step.radius; a <= step.radius; ++a)
            for (int b = -step.radius; b <= step.radius; ++b)
                disc += a * a + b * b <= step.radius * step.radius;
        EXPECT_EQ(scene.trailer->TotalGrassCount() - before, disc);
    }
}

} // namespace
