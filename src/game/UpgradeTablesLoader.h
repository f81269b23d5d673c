#pragma once
// Reads content/upgrades.json into the upgrade tables and checks them before play can ask anything of them.
//
// File shape: one array of rows per table, every level a whole number 0..30.
//   "playerSpeeds":      { "upgradeLevel": 0, "speed": 4.0 }
//   "knifePowers":       { "upgradeLevel": 0, "knifePower": 0.0 }
//   "knifeSizes":        { "upgradeLevel": 0, "knifeInfo": { "knifeScale": 1.0, "knifeRadius": 6 } }
//   "trailerCapacities": { "upgradeLevel": 0,
//                          "trailerInfo": { "trailerCapacity": 50, "trailerUpgradeFrame": 0 } }
//   "sheafs":            { "upgradeLevel": 0, "sheafInfo": { "particlesCount": 60, "maxPixelsX": 10,
//                                                            "shaderTileX": 0.1, "animationSpeed": 2.0 } }
//   "playerSpeedPrices", "knifePowerPrices", "trailerCapacityPrices":
//                        { "playerUpgradeLevel": 0, "pricePair": { "coinsCount": 0, "crystalsCount": 0 } }
//   "knifeSizePrices":   an array of such price tables, one per cutter power stage
//   "items":             { "playerSpeed" | "knifePower" | "knifeSize" | "trailerCapacity":
//                          { "title": "Speed", "rowUpgradeCount": 5, "icons": ["icon_speed", ...] } }
//
// Checks: every table holds exactly the levels 0 to count - 1, each once; every stat table covers every level
// its price tables reach (the knife sizes the longest knife-size price table, the sheafs the trailer
// capacities); values are in their ranges (radius and capacity at least 1, prices and counts not negative, a
// crystal price of at least 1 on every charged row); every item has a title, a `rowUpgradeCount` of at least
// 1 and at least one stage picture with a safe name.

#include "game/UpgradeTables.h"

#include <string>

class ContentFile;

class UpgradeTablesLoader {
public:
    static constexpr const char* kSourceName = "content/upgrades.json";

    // Reads the file at `path`; throws ContentError naming `sourceName` and the field on any problem.
    static UpgradeTables Load(const std::string& path, const std::string& sourceName = kSourceName);
    // The same for a file already parsed.
    static UpgradeTables Read(const ContentFile& file);
};
