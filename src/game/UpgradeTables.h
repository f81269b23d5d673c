#pragma once
// Every upgrade table of content/upgrades.json: the stat tables the vehicle reads by upgrade level and the
// price tables the upgrade panel reads. Filled once at start-up and then shared, read-only.

#include "foundation/KnifePowerInfo.h"
#include "foundation/KnifePowerPriceInfo.h"
#include "foundation/KnifeSizeInfo.h"
#include "foundation/KnifeSizePriceInfo.h"
#include "foundation/PlayerSpeedInfo.h"
#include "foundation/PlayerSpeedPriceInfo.h"
#include "foundation/SheafInfo.h"
#include "foundation/TrailerCapacityInfo.h"
#include "foundation/TrailerCapacityPriceInfo.h"
#include "game/UpgradePanelContent.h"

#include <vector>

struct UpgradeTables {
    PlayerSpeedInfo playerSpeeds;
    KnifePowerInfo knifePowers;
    KnifeSizeInfo knifeSizes;
    TrailerCapacityInfo trailerCapacities;
    SheafInfo sheafs; // indexed by the trailer capacity level

    PlayerSpeedPriceInfo playerSpeedPrices;
    KnifePowerPriceInfo knifePowerPrices;
    std::vector<KnifeSizePriceInfo> knifeSizePrices; // one per cutter power stage, in stage order
    TrailerCapacityPriceInfo trailerCapacityPrices;

    UpgradePanelContent items; // how the panel shows each upgrade
};
