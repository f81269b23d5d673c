#pragma once
// The game's figures at the end of a run, for the line the headless run prints: the pixels cut per grass
// kind (every field pixel that was standing grass in its picture and is cut in its mask now, by its zone
// colour), the trailer's load and capacity in grass units, the wallets' balances, every upgrade level and the
// sales made. Only what the game did: nothing here depends
// on how long the frames took, so two runs with the same options give the same figures.

#include <nlohmann/json_fwd.hpp>

class AutoplayPlan;
class FieldContentPack;
class LevelTally;
class SalesTally;
class WalletTally;
class SceneBuilder;

class AutoplayReport {
public:
    // { "cut_pixels": { "LVL_1": n, ..., "LVL_6": n }, "cut_pixels_total": n, "trailer_load": n,
    //   "trailer_capacity": n, "trailer_full": bool, "coins": n, "crystals": n,
    //   "upgrades": { "player_speed": n, "knife_power": n, "knife_size": n, "trailer_capacity": n },
    //   "sales": n, "grass_units_sold": n, "coins_earned": n (by sales), "levels_finished": n,
    //   "wallets": { "coins_earned": n, "coins_spent": n, "crystals_earned": n, "crystals_spent": n } (sales and
    //   rewards in, purchases out),
    //   "levels": [ { "name": s, "units_sold": n, "stars": n, "star_seconds": [s | null, ...] }, ... ] }
    // (star_seconds: the simulated second of each star in this run, null if it has not come in it),
    // "tutorials_completed": n; with the driver's plan also "boosters_taken": n, "boosted_seconds": s and each
    // level's "boosters_taken".
    static nlohmann::json Measure(const SceneBuilder& builder, const FieldContentPack& content,
                                  const SalesTally& sales, const WalletTally& wallets, const LevelTally& levels,
                                  const AutoplayPlan* plan);
};
