#include "economy/FactoryManager.h"

#include "economy/FactoryUnloadHandler.h"
#include "economy/GrassCostInfo.h"
#include "levels/LevelManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// The value rounded up to the next whole coin. A value beyond the int range pays the nearest end of it
// rather than overflowing the conversion; a value that is not a number (a broken list) pays nothing.
int32_t CoinsFor(float value) {
    const float coins = std::ceil(value);
    if (std::isnan(coins)) return 0;
    if (coins >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (coins <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(coins);
}

} // namespace

void FactoryManager::OnCreate() {
    _factoryUnloadHandler = Get<FactoryUnloadHandler>();
    assert(_factoryUnloadHandler && "FactoryManager: the factory's object needs a FactoryUnloadHandler");
}

void FactoryManager::OnEnable() {
    _factoryUnloadHandler->OnTrailerUnloaded.Subscribe<&FactoryManager::CalculateGrassCost>(this);
    LevelManager::OnGrassCostInfoEvent.Subscribe<&FactoryManager::OnGrassCostInfo>(this);
}

void FactoryManager::OnDisable() {
    _factoryUnloadHandler->OnTrailerUnloaded.Unsubscribe<&FactoryManager::CalculateGrassCost>(this);
    LevelManager::OnGrassCostInfoEvent.Unsubscribe<&FactoryManager::OnGrassCostInfo>(this);
}

void FactoryManager::OnGrassCostInfo(GrassCostInfo& grassCost) {
    _grassCost = &grassCost;
}

// The whole load is priced before anything is announced: a sale is either announced whole or not at all.
void FactoryManager::CalculateGrassCost() {
    int32_t units = 0;
    float value = 0.0f;
    for (const GrassTypeCounts::Entry& entry : *_collectedGrass) {
        float price = 0.0f;
        if (!_grassCost || !_grassCost->TryGetPrice(entry.Key, price)) {
            RefuseSale(entry.Key);
            return;
        }
        units += entry.Value;
        // Single precision throughout: the product is rounded to float, then the sum.
        const float earned = price * static_cast<float>(entry.Value);
        value = value + earned;
    }
    if (!_grassCost) {
        RefuseSale(std::nullopt);
        return;
    }
    OnGrassCollected.Raise(units);
    OnTrailerUnloaded.Raise();
    OnGrassSelled.Raise(CoinsFor(value));
}

void FactoryManager::RefuseSale(std::optional<GrassLevel> unpriced) {
    std::string message = "cannot sell the load: ";
    if (!_grassCost) {
        message += "no level has sent its grass prices";
        if (unpriced) message.append(" (the load holds grass ").append(GrassLevelName(*unpriced)).append(")");
    } else {
        message.append("the price list of level '")
            .append(_grassCost->levelName)
            .append("' has no price for grass ");
        message.append(GrassLevelName(*unpriced));
    }
    message += "; nothing is sold and the load stays in the trailer";
    Log::Error("FactoryManager", message);
    OnSaleRefused.Raise();
}
