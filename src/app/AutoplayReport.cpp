/*
 * Builds one JSON object from the state at the end of a run. The cut grass is recounted pixel by
 * pixel from the tile textures, while the other figures come from the progress store, the tallies,
 * the trailer and the two currency managers. The scene must still be alive, because the trailer,
 * tiles and managers are reached through the builder. The driver's plan may be null, and then its
 * keys are left out.
 */
#include "app/AutoplayReport.h"

#include "app/AutoplayPlan.h"
#include "app/LevelTally.h"
#include "app/SalesTally.h"
#include "app/WalletTally.h"
#include "economy/CoinsManager.h"
#include "economy/CrystalsManager.h"
#include "field/GrassLevel.h"
#include "field/TileInfo.h"
#include "foundation/ProgressStore.h"
#include "game/FieldContentPack.h"
#include "game/SceneBuilder.h"
#include "trailer/PlayerTrailer.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

nlohmann::json AutoplayReport::Measure(const SceneBuilder& builder, const FieldContentPack& content,
                                       const SalesTally& sales, const WalletTally& wallets,
                                       const LevelTally& tally, const AutoplayPlan* plan) {
    // The empty braces zero the counters, which the increments below rely on.
    std::array<int64_t, GRASS_LEVEL_COUNT> cut{};
    const ColorAndGrassInfo& zones = content.grass->ZoneColors();
    // Tiles and their pictures are paired by index alone, so the builder's levels and the
    // content's levels must be in the same order, and so must the tiles within each.
    for (size_t l = 0; l < builder.Levels().size(); ++l) {
        const LevelPrefab::Parts& level = builder.Levels()[l];
        for (size_t i = 0; i < level.tiles.size(); ++i) {
            const Tiled::TileInfo& tile = *level.tiles[i];
            if (!tile.DrawableTexture() || !tile.ZonesTexture()) continue; // never shown yet: nothing cut
            const Texture& mask = *tile.DrawableTexture();
            const Texture& picture = *content.levels[l].tilePictures[i].mask->GetTexture();
            const Texture& zone = *tile.ZonesTexture();
            // The picture and the zones are read at the mask's coordinates, so they must be at
            // least as large as the mask. A pixel with 0 in the picture and 255 in the mask counts
            // as cut; one that is already nonzero in the picture never counts.
            for (int y = 0; y < mask.Height(); ++y)
                for (int x = 0; x < mask.Width(); ++x)
                    if (picture.Pixel(x, y)[0] == 0 && mask.Pixel(x, y)[0] != 0)
                        ++cut[static_cast<size_t>(zones.NearestGrassLevel(zone.GetPixel(x, y)))];
        }
    }

    nlohmann::json byKind = nlohmann::json::object();
    int64_t total = 0;
    for (size_t k = 0; k < cut.size(); ++k) {
        // A kind with nothing cut still gets its key, with 0.
        byKind[std::string(GRASS_LEVEL_NAMES[k])] = cut[k];
        total += cut[k];
    }
    nlohmann::json levels = nlohmann::json::array();
    int finished = 0;
    for (size_t l = 0; l < content.levels.size(); ++l) {
        const std::string& name = content.levels[l].field.level;
        nlohmann::json seconds = nlohmann::json::array();
        for (int star = 0; star < LevelTally::kStars; ++star) {
            const float second = tally.StarSecond(l, star);
            // Rounds to tenths: 12.34 becomes 123.4, then 123, then 12.3. Widening to double first
            // keeps the float's stray digits out of the JSON.
            const double tenths = std::round(static_cast<double>(second) * 10.0) / 10.0;
            // Both negative marks, not earned yet and earned in an earlier run, become null, so a
            // star's place in the array stays its index.
            seconds.push_back(second >= 0.0f ? nlohmann::json(tenths) : nlohmann::json());
        }
        const int stars = ProgressStore::CountCollectedStarsInLevel(name);
        // Star 0 alone decides whether a level counts as finished.
        if (ProgressStore::IsStarCollectedInLevel(name, 0)) ++finished;
        levels.push_back({{"name", name},
                          {"units_sold", ProgressStore::GetCollectedGrassCount(name)},
                          {"stars", stars},
                          {"star_seconds", seconds}});
        // The plan's list is read by the same level index, so it needs an entry for each content
        // level.
        if (plan) levels.back()["boosters_taken"] = plan->BoostersTakenByLevel()[l];
    }
    const PlayerTrailer& trailer = *builder.Vehicle().playerTrailer;
    // Each bool turns into 0 or 1, so the sum runs from 0 to 3.
    const int tutorials = int{ProgressStore::IsFactoryTutorialComplete()} +
                          int{ProgressStore::IsUpgradeTutorialComplete()} + int{ProgressStore::IsMapTutorialComplete()};
    nlohmann::json figures = {{"cut_pixels", byKind},
            {"cut_pixels_total", total},
            {"trailer_load", trailer.TotalGrassCount()},
            {"trailer_capacity", trailer.TrailerCapacity()},
            {"trailer_full", trailer.IsFull()},
            {"coins", builder.Coins()->CoinsCount()},
            {"crystals", builder.Crystals()->CrystalsCount()},
            {"upgrades",
             {{"player_speed", ProgressStore::PlayerSpeedLvl()},
              {"knife_power", ProgressStore::KnifePowerLvl()},
              {"knife_size", ProgressStore::KnifeSizeLvl()},
              {"trailer_capacity", ProgressStore::TrailerCapacityLvl()}}},
            {"sales", sales.Sales()},
            {"grass_units_sold", sales.UnitsSold()},
            {"coins_earned", sales.CoinsEarned()},
            {"levels_finished", finished},
            {"levels", levels},
            {"tutorials_completed", tutorials},
            {"wallets",
             {{"coins_earned", wallets.CoinsEarned()},
              {"coins_spent", wallets.CoinsSpent()},
              {"crystals_earned", wallets.CrystalsEarned()},
              {"crystals_spent", wallets.CrystalsSpent()}}}};
    if (plan) {
        figures["boosters_taken"] = plan->BoostersTaken();
        figures["boosted_seconds"] = std::round(plan->BoostedSeconds() * 10.0) / 10.0;
    }
    return figures;
}
