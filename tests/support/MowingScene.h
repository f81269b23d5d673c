#pragma once
// A small mowing field built in code, wired as the game wires it: two-by-two grass tiles with hand-made
// pictures under a "GatherZone" trigger, the vehicle (PlayerMove, PlayerDrawing, PlayerTrailer,
// PlayerTriggerCollisionHandler, physics body and collider) with its body, hitch and cutter head (spinner,
// blade fade, blade set, scale), the trailer with its load look and the HUD counter and slider, the
// vibration manager and the cut-grass effect pool. Shared by the mowing scenario test and the frame
// benchmark; it includes no test framework.
//
// Field: tile (ix, iz) is centred on ((ix - 0.5) * S, 0, (iz - 0.5) * S), S = tileWorldSize; its pixel
// (px, py) is field pixel (ix * w + px, iz * w + py), w = tilePixels. Zones: the field is cut into blocks of
// half a tile, and block (bx, bz) grows kind (bx + 2 * bz) % 4, one of four zone colours. Masks are standing
// grass (black) but for a 2 x 2 stone (grey, never grass) at the centre of every tile.
//
// Nothing is woken by the constructor. Wake() wakes the scene; HandOverGrassTable() raises the level's
// table event and EnableInput() the event that gives the player control, as the level and the bridge do.

#include "field/ColorAndGrassInfo.h"
#include "field/GrassResistanceInfo.h"
#include "foundation/KnifePowerInfo.h"
#include "foundation/KnifeSizeInfo.h"
#include "foundation/PlayerSpeedInfo.h"
#include "foundation/SheafInfo.h"
#include "foundation/TrailerCapacityInfo.h"
#include "platform/Runtime.h"
#include "platform/Texture.h"

#include <array>
#include <memory>
#include <vector>

class Animator;
class KnifeBlades;
class KnifeRotator;
class KnifeScaleHandler;
class ParticlePool;
class PhysicsBody;
class PlayerDrawing;
class PlayerMove;
class PlayerTrailer;
class Slider;
class Text;
class TrailerGrassColors;
class TrailerSheafAnimation;
class TrailerSheafParticles;
class TrailerUpgradeAnimation;
class UICollectedGrassText;
class UITrailerLoadSlider;
class VibrationManager;
namespace Tiled {
class TileInfo;
}

struct MowingSceneOptions {
    int tilePixels = 32;                                         // mask side, pixels
    float tileWorldSize = 8.0f;                                  // tile side, world units
    int effectCapacity = 500;                                    // cut-grass effects in the pool
    float effectLifetime = 0.5f;                                 // seconds a cut-grass effect flies
    int loadParticles = 300;                                     // the trailer's load particle cap
    std::vector<int> capacities = {300, 3000};                   // trailer units per capacity level
    std::vector<float> speeds = {6.0f, 8.0f, 10.0f};             // world units per second per speed level
    std::vector<float> powers = {2.0f, 3.0f, 6.0f};              // cutter power per power level
    std::vector<int> radii = {4, 5, 7};                          // brush radius in mask pixels per size level
    std::array<float, 4> resistances = {0.0f, 1.0f, 2.0f, 4.0f}; // per zone kind LVL_1..LVL_4
    Vector3 vehicleStart{-6.5f, 0.0f, -6.5f};
    float cutterRampSeconds = 0.25f;
};

class MowingScene {
public:
    static constexpr int kTileLayer = 8;
    static constexpr int kTileCount = 4;

    struct Tile {
        Tiled::TileInfo* info = nullptr;
        int ix = 0, iz = 0;
        std::shared_ptr<Texture> maskPicture, zones, grass;
    };

    explicit MowingScene(MowingSceneOptions options = {});
    ~MowingScene();
    MowingScene(const MowingScene&) = delete;
    MowingScene& operator=(const MowingScene&) = delete;

    static Color ZoneColor(int kind); // the zone colour of kind LVL_1 + kind, kind 0..3

    void Wake() { scene.Wake(); }
    void HandOverGrassTable();
    void EnableInput();
    void Step(int frames = 1);

    // The live cut mask of a tile.
    Texture& Mask(int tile);
    // Pixels of every mask whose red is not 0 (cut, or stone).
    int CountNonGrass();

    static constexpr float kStep = 1.0f / 60.0f; // seconds per frame

    MowingSceneOptions options;
    // Authored data, shared by the components below; declared before the scene so it outlives it.
    PlayerSpeedInfo speedTable;
    KnifePowerInfo powerTable;
    KnifeSizeInfo sizeTable;
    TrailerCapacityInfo capacityTable;
    SheafInfo sheafTable;
    ColorAndGrassInfo zoneColors;
    GrassResistanceInfo grassTable;

    Scene scene;
    std::array<Tile, kTileCount> tiles;
    SceneObject* vehicle = nullptr;
    SceneObject* gatherZone = nullptr;
    Transform* body = nullptr;  // turns towards the drive direction
    Transform* hitch = nullptr; // the trailer follows it
    Transform* trailerNode = nullptr;
    PhysicsBody* physicsBody = nullptr;
    PlayerMove* move = nullptr;
    PlayerDrawing* drawing = nullptr;
    PlayerTrailer* trailer = nullptr;
    KnifeRotator* rotator = nullptr;
    KnifeBlades* blades = nullptr;
    KnifeScaleHandler* cutterScale = nullptr;
    TrailerSheafParticles* loadParticles = nullptr;
    Animator* sheafAnimator = nullptr; // carries "IsFull"
    Text* counterLabel = nullptr;
    Slider* loadSlider = nullptr;
    ParticlePool* effects = nullptr;
    VibrationManager* vibration = nullptr;

private:
    void BuildTables();
    void BuildServices();
    void BuildTiles();
    void BuildTrailer();
    void BuildVehicle();

    struct TrailerParts {
        TrailerGrassColors* colors = nullptr;
        TrailerUpgradeAnimation* upgrade = nullptr;
        TrailerSheafAnimation* full = nullptr;
        UICollectedGrassText* counter = nullptr;
        UITrailerLoadSlider* fill = nullptr;
    };

    SceneObject* _trailerRoot = nullptr;
    TrailerParts _trailerParts;
};
