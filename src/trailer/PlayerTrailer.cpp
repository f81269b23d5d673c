/*
 * Keeps two counts of the load that move at different times: AddGrass raises the real total unit
 * by unit, while UpdateGrassCounterAndSliderUI advances the displayed count by a whole pass. Init
 * sets the capacity both are held against, at start and again when the upgrade event fires while
 * the component is enabled. ResetTrailer returns both counts to zero.
 */
#include "trailer/PlayerTrailer.h"

#include "foundation/ProgressStore.h"
#include "foundation/TrailerCapacityInfo.h"
#include "foundation/UpgradeRows.h"
#include "mower/KnifeRotator.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "trailer/TrailerGrassColors.h"
#include "trailer/TrailerSheafAnimation.h"
#include "trailer/TrailerUpgradeAnimation.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UITrailerLoadSlider.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void PlayerTrailer::OnCreate() {
    _knifeRotator = Object().FindInChildren<KnifeRotator>();
}

void PlayerTrailer::OnEnable() {
    // The event belongs to the class, not to an object, and is handed `this`, so OnDisable has to
    // take the same handler off again.
    TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Subscribe<&PlayerTrailer::Init>(this);
}

void PlayerTrailer::OnDisable() {
    TrailerCapacityUpgradableItem::OnTrailerCapacityChanged.Unsubscribe<&PlayerTrailer::Init>(this);
}

void PlayerTrailer::OnStart() {
    Init();
}

void PlayerTrailer::Init() {
    if (!_capacityInfo) {
        Log::Warning("PlayerTrailer", "no capacity table is authored; the capacity stays as it is");
        return;
    }
    TrailerCapacity::TrailerInfo info;
    try {
        // Held inside the table: a capacity of 0 would read as full for good.
        info = (*_capacityInfo)[UpgradeRows::ClampLevel(ProgressStore::TrailerCapacityLvl(),
                                                        _capacityInfo->TrailerInfosCount())];
    } catch (const std::out_of_range& error) {
        Log::Warning("PlayerTrailer", std::string(error.what()) + "; the capacity stays as it is");
        return;
    }
    _trailerCapacity = info.trailerCapacity;
    if (_trailerUpgrade) _trailerUpgrade->SetUpgradeFrame(info.trailerUpgradeFrame);
    // Raised last, so a listener that reads the trailer finds the new capacity. The division drops
    // the remainder: a capacity of 255 is announced as 25.
    OnTrailerCapacityChanged.Raise(_trailerCapacity / 10);
}

void PlayerTrailer::SetTotalGrassCount(int count) {
    if (count != _totalGrassCount) _totalGrassCount = count;
}

float PlayerTrailer::TrailerLoad() const {
    // Without this, an empty trailer of no capacity would divide 0 by 0 and hand NaN to the
    // slider.
    if (_trailerCapacity == 0) return 1.0f;
    return static_cast<float>(_totalGrassCount) / static_cast<float>(_trailerCapacity);
}

void PlayerTrailer::AddGrass(GrassLevel grassLevel, const Color& grassColor) {
    // Counting comes before the full test below, so with 99 of 100 aboard this unit makes 100 and
    // triggers the full-load steps in the same call.
    if (_totalGrassCount < _trailerCapacity) {
        ++_totalGrassCount;
        _grassTypes.Increment(grassLevel);
        if (_trailerGrassColors) _trailerGrassColors->AddPixel(grassColor);
    }
    if (!IsFull()) return;
    if (_knifeRotator) _knifeRotator->StopRotating();
    if (_sheafAnimation) _sheafAnimation->PlayFullAnimation();
    // Every further call on a full trailer raises this again, so listeners must cope with repeats.
    OnTrailerIsFull.Raise();
}

void PlayerTrailer::UpdateGrassCounterAndSliderUI(int count) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped. With a capacity of
    // 100 and 95 counted, a pass of 10 stops at 100.
    const int64_t counted = static_cast<int64_t>(_grassCountForUI) + count;
    _grassCountForUI = static_cast<int32_t>(std::clamp<int64_t>(counted, 0, std::max(_trailerCapacity, 0)));
    // The text gets whole tens, rounded down: 57 units show as 5.
    if (_collectedGrassText) _collectedGrassText->UpdateText(_grassCountForUI / 10);
    if (_slider) _slider->ChangeSliderValue(TrailerLoad());
    if (_trailerGrassColors) _trailerGrassColors->ApplyTexture();
}

void PlayerTrailer::ResetTrailer() {
    if (_sheafAnimation) _sheafAnimation->StopPlayingFullAnimation();
    // Has to precede the slider update, which reads the total through TrailerLoad; the other way
    // round the slider would keep showing the old load.
    SetTotalGrassCount(0);
    _grassCountForUI = 0;
    if (_slider) _slider->ChangeSliderValue(TrailerLoad());
    if (_collectedGrassText) _collectedGrassText->UpdateText(0);
    _grassTypes.Clear();
    if (_trailerGrassColors) _trailerGrassColors->ResetSheafGrass();
}
