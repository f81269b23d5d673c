#pragma once
// Prices an unloaded trailer at the level's grass prices and announces the sale.
//
// A sale raises, in order, OnGrassCollected(units), OnTrailerUnloaded() and OnGrassSelled(coins). The
// trailer is emptied by a listener of the second, so coin listeners already see it empty; the sale was
// priced before any of them runs.
//
// A load that meets a kind without a price, or a factory that no level has sent a price list to, is refused
// as a whole: one error is logged, none of the three events is raised, the load stays in the trailer, and
// OnSaleRefused tells the vehicle to take its control back.

#include "field/GrassLevel.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "trailer/GrassTypeCounts.h"

#include <cstdint>
#include <optional>

class FactoryUnloadHandler;
class GrassCostInfo;

class FactoryManager : public Component {
public:
    // payload: grass units sold
    static inline GameEvent<int> OnGrassCollected{"FactoryManager.OnGrassCollected"};
    // the trailer has been emptied
    static inline GameEvent<> OnTrailerUnloaded{"FactoryManager.OnTrailerUnloaded"};
    // payload: coins earned
    static inline GameEvent<int> OnGrassSelled{"FactoryManager.OnGrassSelled"};
    // a load could not be priced: nothing was sold and the load is still aboard
    static inline GameEvent<> OnSaleRefused{"FactoryManager.OnSaleRefused"};

    // The price list of the current level, or null until a level has sent one.
    const GrassCostInfo* GrassCost() const { return _grassCost; }

    // The load the next sale reads. An empty map of the factory's own until the first parking; each parking
    // points it at the trailer's own map (not a copy), so the sale reads the load as it is when the
    // unloading animation ends.
    GrassTypeCounts& CollectedGrass() const { return *_collectedGrass; }
    void SetCollectedGrass(GrassTypeCounts& grass) { _collectedGrass = &grass; }

    void OnCreate() override; // finds the unload handler on this object
    void OnEnable() override; // follows the levels' price lists and the handler's unloading
    void OnDisable() override;

    // Prices CollectedGrass in its enumeration order, in single precision, and announces the sale; the
    // coins are the value rounded up, held within the int range.
    void CalculateGrassCost();

private:
    void OnGrassCostInfo(GrassCostInfo& grassCost);
    // Logs why, naming the first kind without a price (when there is one), and raises OnSaleRefused.
    void RefuseSale(std::optional<GrassLevel> unpriced);

    const GrassCostInfo* _grassCost = nullptr;
    GrassTypeCounts _emptyLoad;
    GrassTypeCounts* _collectedGrass = &_emptyLoad;
    FactoryUnloadHandler* _factoryUnloadHandler = nullptr;
};
