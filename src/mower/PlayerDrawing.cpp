/*
 * Each driving frame enters through CheckTiles, which either clears the resistance for a full
 * trailer or runs one stroke: cast down, cut the tile, average the resistance of the cut pixels
 * for PlayerMove, then load them into the trailer. The pixel list belongs to the tile and is only
 * pointed to here, so it is read within the same stroke. Events supply the level's grass table and
 * size changes, and without a table no stroke is made. Colour lookups fall back step by step, so a
 * colour missing from the table cannot stop a stroke.
 */
#include "mower/PlayerDrawing.h"

#include "field/ColorAndGrassInfo.h"
#include "field/GrassResistanceInfo.h"
#include "field/TileInfo.h"
#include "foundation/KnifeSizeInfo.h"
#include "foundation/ProgressStore.h"
#include "foundation/UpgradeRows.h"
#include "levels/LevelManager.h"
#include "mower/KnifeScaleHandler.h"
#include "mower/PlayerMove.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "services/VibrationManager.h"
#include "trailer/PlayerTrailer.h"
#include "upgrades/KnifeSizeUpgradableItem.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

namespace {
constexpr const char* kLogSource = "PlayerDrawing";
constexpr float kCastRadius = 1.0f;    // world units
// With a radius of 1 the sphere's lowest point starts level with the vehicle's position, and its
// centre can travel to 9 units below it.
constexpr float kCastHeight = 1.0f;    // world units above the vehicle the cast starts from
constexpr float kCastDistance = 10.0f; // world units
const Vector3 kDown{0, -1, 0};
} // namespace

// Points at the empty list from the start, so ColoredPixels can be dereferenced before the first
// stroke.
PlayerDrawing::PlayerDrawing() : _coloredPixels(&_noPixels) {}

void PlayerDrawing::OnCreate() {
    _playerMove = Get<PlayerMove>();
    _playerTrailer = Get<PlayerTrailer>();
    assert(_playerMove && _playerTrailer &&
           "PlayerDrawing: the vehicle's object needs PlayerMove and PlayerTrailer");
    assert(_knifeSizeInfo && _knifeScaleHandler &&
           "PlayerDrawing: the size table and head scale are not authored");
    Init(ProgressStore::KnifeSizeLvl());
}

void PlayerDrawing::OnEnable() {
    KnifeSizeUpgradableItem::OnKnifeSizeChanged.Subscribe<&PlayerDrawing::OnKnifeSizeChanged>(this);
    LevelManager::OnGrassResistanceInfoEvent.Subscribe<&PlayerDrawing::OnGrassResistanceInfoEvent>(this);
}

void PlayerDrawing::OnDisable() {
    KnifeSizeUpgradableItem::OnKnifeSizeChanged.Unsubscribe<&PlayerDrawing::OnKnifeSizeChanged>(this);
    LevelManager::OnGrassResistanceInfoEvent.Unsubscribe<&PlayerDrawing::OnGrassResistanceInfoEvent>(this);
}

// The head takes its new size at once: a size change is never animated.
void PlayerDrawing::Init(int level) {
    const KnifeSize::KnifeInfo size = (*_knifeSizeInfo)[UpgradeRows::ClampLevel(level, _knifeSizeInfo->KnifeSizesCount())];
    _penRadius = size.knifeRadius;
    _knifeScaleHandler->SetCurrentScale(Vector3(size.knifeScale, size.knifeScale, size.knifeScale));
}

void PlayerDrawing::OnKnifeSizeChanged() {
    Init(ProgressStore::KnifeSizeLvl());
}

void PlayerDrawing::StartBooster() {
    // The last row is the largest size: a table of 5 rows gives level 4.
    Init(_knifeSizeInfo->KnifeSizesCount() - 1);
}

void PlayerDrawing::StopBooster() {
    Init(ProgressStore::KnifeSizeLvl());
}

void PlayerDrawing::OnGrassResistanceInfoEvent(::GrassResistanceInfo& info) {
    // Only the address is kept, so the table has to outlive its use here. Its Init runs before any
    // stroke can read it.
    _grassResistanceInfo = &info;
    _grassResistanceInfo->Init();
}

void PlayerDrawing::CheckTiles() {
    if (_playerTrailer->IsFull()) {
        // Without this reset the resistance of the last stroke would go on slowing a vehicle that
        // no longer cuts anything.
        _playerMove->SetGrassResistance(0.0f);
        return;
    }
    CheckSingleTiles();
}

void PlayerDrawing::CheckSingleTiles() {
    // Without a table the cut grass could be neither weighed nor loaded: leave it standing.
    if (!_grassResistanceInfo) {
        if (!_reportedNoTable) {
            Log::Warning(kLogSource,
                         "no level has handed over its grass table yet; the cutter leaves the grass");
            _reportedNoTable = true;
        }
        return;
    }

    const Vector3 position = GetTransform().Position();
    if (!Physics::SphereCast(Object().GetScene(), position + Vector3::Up() * kCastHeight, kCastRadius, kDown,
                             _hit, kCastDistance, _drawingLayer))
        return;

    // Cleared before the tile lookup, so a hit on something that is no tile leaves an empty stroke
    // instead of the previous tile's pixels. A cast that hits nothing has returned by now and
    // keeps the old list.
    _coloredPixels = &_noPixels;
    SceneObject* hitObject = _hit.Object();
    Tiled::TileInfo* tile = hitObject ? hitObject->FindInParents<Tiled::TileInfo>() : nullptr;
    if (!tile) {
        if (!_reportedNoTile) {
            Log::Warning(kLogSource, "the drawing layers hold '" +
                                         (hitObject ? hitObject->Name() : std::string("?")) +
                                         "', which is no grass tile; nothing is cut there");
            _reportedNoTile = true;
        }
        return;
    }

    // Centred on the vehicle, not on the hit point; a disc overhanging the tile is clamped to its border.
    _coloredPixels = &tile->DrawTile(position, _penRadius);
    // Written for an empty stroke too: ground that is already cut yields 0 and lets the vehicle
    // speed up again.
    _playerMove->SetGrassResistance(CountResistance());
    if (!_coloredPixels->empty()) {
        VibrationManager::Vibrate();
        AddGrassToTrailer();
    }
}

// Zones are flat areas, so the colour table is searched only when the colour changes from one pixel to the
// next.
float PlayerDrawing::CountResistance() {
    const std::vector<PixelColorInfo>& pixels = *_coloredPixels;
    const size_t n = pixels.size();
    // The max keeps a negative minimum from turning into a huge unsigned number that would reject
    // every stroke. Even at 0 an empty list returns here, before pixels[0] and the division. With
    // the default of 3, three pixels give 0 and four are averaged.
    if (n <= static_cast<size_t>(std::max(_minPixelsCount, 0))) return 0.0f;

    Color lastZone = pixels[0].grassResistanceColor;
    float lastResistance = ResistanceOf(lastZone);
    float sum = 0.0f;
    for (const PixelColorInfo& pixel : pixels) {
        if (!(pixel.grassResistanceColor == lastZone)) {
            lastZone = pixel.grassResistanceColor;
            lastResistance = ResistanceOf(lastZone);
        }
        sum += lastResistance;
    }
    // A mean over pixels, so each zone weighs by its cut area: 6 pixels of resistance 2 and 2 of
    // resistance 6 give 24 / 8 = 3.
    return sum / static_cast<float>(n);
}

// Pixels beyond the trailer's room are already cut from the mask; they are lost, but the counter still
// hears of the whole stroke (it clamps to the capacity).
void PlayerDrawing::AddGrassToTrailer() {
    const std::vector<PixelColorInfo>& pixels = *_coloredPixels;
    _pixelsCount = static_cast<int>(pixels.size());

    // The first pixel must always be looked up, since its zone colour could equal the default
    // value of lastZone.
    bool haveKind = false;
    Color lastZone;
    GrassLevel lastKind = GrassLevel::LVL_1;
    for (const PixelColorInfo& pixel : pixels) {
        // Tested before each pixel because the trailer can fill partway through a stroke. With
        // room for 5, a stroke of 8 loads 5, while the counter below is still given 8.
        if (_playerTrailer->IsFull()) break;
        if (!haveKind || !(pixel.grassResistanceColor == lastZone)) {
            lastZone = pixel.grassResistanceColor;
            lastKind = KindOf(lastZone);
            haveKind = true;
        }
        _playerTrailer->AddGrass(lastKind, pixel.grassColor);
    }
    _playerTrailer->UpdateGrassCounterAndSliderUI(_pixelsCount);
}

// Listed colours are answered without exceptions: a stray colour meets this in every stroke over it, and the
// mowing frame must neither throw nor allocate.
float PlayerDrawing::ResistanceOf(Color zone) {
    float resistance = 0.0f;
    if (_grassResistanceInfo->TryGetResistance(zone, resistance)) return resistance;
    // Reached when no resistance was found. A known kind means the colour is listed and only its
    // resistance entry is absent, so it counts as 0 and does not borrow a neighbour's value.
    if (const std::optional<GrassLevel> kind = _grassResistanceInfo->TryGrassLevel(zone)) {
        ReportNoResistance(zone, *kind);
        return 0.0f;
    }
    ReportUnlisted(zone);
    return _grassResistanceInfo->NearestResistance(zone);
}

GrassLevel PlayerDrawing::KindOf(Color zone) {
    // Uses the same nearest-colour fallback as ResistanceOf. Strokes too small to be averaged skip
    // that method, so a stray colour may be reported from here first.
    if (const std::optional<GrassLevel> kind = _grassResistanceInfo->TryGrassLevel(zone)) return *kind;
    ReportUnlisted(zone);
    return _grassResistanceInfo->NearestGrassLevel(zone);
}

bool PlayerDrawing::FirstReportOf(Color zone) {
    // One list serves both kinds of report and is never emptied, so a colour logged for one reason
    // stays silent for the other, even after a new level's table arrives.
    if (std::find(_reportedColors.begin(), _reportedColors.end(), zone) != _reportedColors.end())
        return false;
    _reportedColors.push_back(zone);
    return true;
}

void PlayerDrawing::ReportUnlisted(Color zone) {
    // Returns before the message is built, which spares repeated strokes over the same colour the
    // string allocations.
    if (!FirstReportOf(zone)) return;
    const char* why = _grassResistanceInfo->_grassInfo ? "no row of the colour table lists it"
                                                       : "the grass table has no colour table";
    Log::Warning(kLogSource, "zone colour " + ColorAndGrassInfo::Describe(zone) + ": " + why +
                                 "; its pixels take the kind and resistance of the nearest listed colour");
}

void PlayerDrawing::ReportNoResistance(Color zone, GrassLevel kind) {
    if (!FirstReportOf(zone)) return;
    Log::Warning(kLogSource, "zone colour " + ColorAndGrassInfo::Describe(zone) + ": no resistance for kind " +
                                 std::string(GrassLevelName(kind)) + "; counts as 0");
}
