#pragma once
// The vehicle's trailer: counts the load per grass kind against the capacity of its upgrade level, and
// drives what shows the load: the HUD counter and slider, the load's colours and sheaf, the full-load
// animation, and the cutter head, which stops when the trailer is full.
//
// The display references may be left empty where nothing shows the load (tools, tests of the mowing): the
// counting is the same without them.

#include "field/GrassLevel.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "trailer/GrassTypeCounts.h"

#include <cstdint>

class KnifeRotator;
class TrailerCapacityInfo;
class TrailerGrassColors;
class TrailerSheafAnimation;
class TrailerUpgradeAnimation;
class UICollectedGrassText;
class UITrailerLoadSlider;

class PlayerTrailer : public Component {
public:
    // payload: the capacity divided by 10
    static inline GameEvent<int> OnTrailerCapacityChanged{"PlayerTrailer.OnTrailerCapacityChanged"};
    // the unit that filled the trailer has been added
    static inline GameEvent<> OnTrailerIsFull{"PlayerTrailer.OnTrailerIsFull"};

    // Authored.
    TrailerGrassColors* _trailerGrassColors = nullptr;
    const TrailerCapacityInfo* _capacityInfo = nullptr;
    TrailerUpgradeAnimation* _trailerUpgrade = nullptr;
    TrailerSheafAnimation* _sheafAnimation = nullptr;
    UICollectedGrassText* _collectedGrassText = nullptr;
    UITrailerLoadSlider* _slider = nullptr;

    void OnCreate() override; // finds the cutter head among the vehicle's children
    void OnEnable() override; // follows capacity upgrades
    void OnDisable() override;
    void OnStart() override; // the capacity set-up

    // Capacity set-up, at start and after each capacity upgrade: the capacity and the trailer's pose of the
    // saved ProgressStore::TrailerCapacityLvl, then OnTrailerCapacityChanged(capacity / 10). The load is
    // not touched, so a full trailer can take more after an upgrade. A level without a table row changes
    // nothing and raises nothing (logged).
    void Init();

    int TotalGrassCount() const { return _totalGrassCount; } // grass units aboard
    void SetTotalGrassCount(int count);
    int TrailerCapacity() const { return _trailerCapacity; } // grass units
    int GrassCountForUI() const { return _grassCountForUI; } // grass units the counter shows (in tenths)
    // Fill fraction: 0 empty, 1 full. A trailer of no capacity is full: 1.
    float TrailerLoad() const;
    bool IsFull() const { return _totalGrassCount == _trailerCapacity; }
    bool HasGrass() const { return _totalGrassCount > 0; }
    // Units per kind aboard: the trailer's own map, never replaced. The factory keeps a reference to it as
    // the load it sells and reads it before the trailer is reset.
    GrassTypeCounts& GrassTypes() { return _grassTypes; }
    const GrassTypeCounts& GrassTypes() const { return _grassTypes; }

    // One cut pixel. Adds a unit of `grassLevel` painted `grassColor` when there is room; then, whenever
    // the trailer is full after the call (also when nothing fitted), stops the cutter, plays the full-load
    // animation and raises OnTrailerIsFull. Allocates nothing.
    void AddGrass(GrassLevel grassLevel, const Color& grassColor);
    // After each cutting pass, with the number of pixels it cut (those that no longer fitted included):
    // the counter moves on by `count`, held within 0..capacity, the slider shows the fill and the load's
    // colours are uploaded.
    void UpdateGrassCounterAndSliderUI(int count);
    // Empties the trailer after unloading: full animation off, counts, counter, slider, per-kind map (the
    // same object, cleared) and the load's look. The cutter starts again at the next gather zone.
    void ResetTrailer();

private:
    int32_t _totalGrassCount = 0; // grass units, 0.._trailerCapacity
    int32_t _trailerCapacity = 0; // grass units
    int32_t _grassCountForUI = 0; // grass units, 0.._trailerCapacity
    KnifeRotator* _knifeRotator = nullptr;
    GrassTypeCounts _grassTypes;
};
