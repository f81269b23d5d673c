/*
 * Turns the parsed upgrade file into an UpgradeTables value, refusing bad data on the way. Read
 * fills the stat tables, then the price tables, then compares their lengths and reads the panel's
 * items. ReadTable is the shared core: it proves that a table's levels are complete and unique,
 * and the later checks depend on this because they compare row counts alone. Problems are reported
 * through Fail on the node concerned, which leaves by exception, so a caller never receives
 * half-filled tables.
 */
#include "game/UpgradeTablesLoader.h"

#include "game/ContentFile.h"
#include "game/ContentReaders.h"

#include <array>

namespace {

// Also the last valid index of `rowOfLevel` in ReadTable, so the range check on a level protects
// that array.
constexpr int kHighestLevel = PLAYER_UPGRADE_LEVEL_COUNT - 1;

// Reads the rows of the table at `table` with `readRow`, taking each row's level from `levelField`, and
// checks that the levels are exactly 0 to count - 1, each once. Callers rely on that: several take the row
// count minus one as the highest level.
template <class Row, class ReadRow>
std::vector<Row> ReadTable(const ContentNode& table, const char* levelField, PlayerUpgradeLevel Row::*level,
                           ReadRow readRow) {
    const size_t count = table.Size();
    if (count == 0) table.Fail("expected at least one row");
    // Maps a level to the row that holds it, with -1 for a level not seen so far.
    std::array<int, PLAYER_UPGRADE_LEVEL_COUNT> rowOfLevel;
    rowOfLevel.fill(-1);
    std::vector<Row> rows;
    rows.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const ContentNode rowNode = table.At(i);
        const ContentNode levelNode = rowNode[levelField];
        // The range must be checked before the value is used as an index on the next line.
        const int lvl = levelNode.Int(0, kHighestLevel);
        int& firstRow = rowOfLevel[static_cast<size_t>(lvl)];
        // With the levels 0, 1, 1 the third row finds row 1 already noted for level 1 and fails
        // here.
        if (firstRow >= 0) {
            levelNode.Fail("level " + std::to_string(lvl) + " is already in row " + std::to_string(firstRow));
        }
        firstRow = static_cast<int>(i);
        Row row = readRow(rowNode);
        // `readRow` leaves the level unset. The member pointer lets one function serve row types
        // whose level field has different names.
        row.*level = static_cast<PlayerUpgradeLevel>(lvl);
        rows.push_back(row);
    }
    // The levels are unique by now, so finding each of 0 to count - 1 also rules out higher ones:
    // the levels 0, 1, 3 fail at 2. A table with more rows than there are levels has already
    // failed above on a repeat, so the index stays inside the array.
    for (size_t lvl = 0; lvl < count; ++lvl) {
        if (rowOfLevel[lvl] < 0) {
            table.Fail("no row for level " + std::to_string(lvl) + " (" + std::to_string(count) +
                       " rows must hold the levels 0 to " + std::to_string(count - 1) + ")");
        }
    }
    // Rows keep the order of the file. Nothing is sorted, so a row's position need not equal its
    // level.
    return rows;
}

// Row 0 is never charged. Every other row must cost at least one crystal: the crystal button shows whenever
// coins fall short, so a crystal price of 0 would hand that upgrade out for nothing.
std::vector<PriceInfo> ReadPrices(const ContentNode& table) {
    return ReadTable(table, "playerUpgradeLevel", &PriceInfo::playerUpgradeLevel, [](const ContentNode& row) {
        const ContentNode pair = row["pricePair"];
        PriceInfo price;
        price.pricePair.coinsCount = pair["coinsCount"].Int(0);
        const ContentNode crystals = pair["crystalsCount"];
        price.pricePair.crystalsCount = crystals.Int(0);
        // "Charged" is decided by the row's level, not its position. ReadTable has already checked
        // this level's range before calling the lambda, so reading it again needs no limits.
        if (price.pricePair.crystalsCount == 0 && row["playerUpgradeLevel"].Int() > 0)
            crystals.Fail("expected at least 1 on a charged row: with 0 the upgrade is free whenever coins fall short");
        return price;
    });
}

UpgradePanelContent::Item ReadItem(const ContentNode& items, const char* name) {
    const ContentNode node = items[name];
    UpgradePanelContent::Item item;
    item.title = node["title"].String();
    if (item.title.empty()) node["title"].Fail("expected the row's title");
    // The upper limit is the total number of levels, which would put the whole table into a single
    // stage.
    item.rowUpgradeCount = node["rowUpgradeCount"].Int(1, kHighestLevel + 1);
    const ContentNode icons = node["icons"];
    if (icons.Size() == 0) icons.Fail("expected at least one stage picture");
    for (size_t i = 0; i < icons.Size(); ++i) item.icons.push_back(ContentReaders::SafeName(icons.At(i)));
    return item;
}

// A stat table must answer every level that its upgrade can reach.
void RequireCovers(const ContentNode& root, const char* statTable, int statCount, const std::string& reacher,
                   int reacherCount) {
    // Comparing counts is enough because ReadTable guarantees levels without gaps. With 5 stat
    // rows and 6 price rows, the message says the table holds 0 to 4 but level 5 is reached. A
    // longer stat table is accepted.
    if (statCount >= reacherCount) return;
    root[statTable].Fail("holds the levels 0 to " + std::to_string(statCount - 1) + " but " + reacher +
                         " reaches level " + std::to_string(reacherCount - 1));
}

} // namespace

UpgradeTables UpgradeTablesLoader::Load(const std::string& path, const std::string& sourceName) {
    return Read(ContentFile::Load(path, sourceName));
}

UpgradeTables UpgradeTablesLoader::Read(const ContentFile& file) {
    const ContentNode root = file.Root();
    UpgradeTables tables;

    tables.playerSpeeds._playerSpeeds = ReadTable(root["playerSpeeds"], "upgradeLevel",
                                                  &PlayerSpeed::upgradeLevel, [](const ContentNode& row) {
                                                      PlayerSpeed speed;
                                                      speed.speed = row["speed"].Float(0.0f);
                                                      return speed;
                                                  });
    tables.knifePowers._knifePowers =
        ReadTable(root["knifePowers"], "upgradeLevel", &KnifePower::upgradeLevel, [](const ContentNode& row) {
            KnifePower power;
            power.knifePower = row["knifePower"].Float(0.0f);
            return power;
        });
    tables.knifeSizes._knifeSizes =
        ReadTable(root["knifeSizes"], "upgradeLevel", &KnifeSize::upgradeLevel, [](const ContentNode& row) {
            const ContentNode info = row["knifeInfo"];
            KnifeSize size;
            size.knifeInfo.knifeScale = info["knifeScale"].Float(0.0f);
            // The radius must be at least 1, while the scale may be as low as 0.
            size.knifeInfo.knifeRadius = info["knifeRadius"].Int(1);
            return size;
        });
    tables.trailerCapacities._trailerInfos =
        ReadTable(root["trailerCapacities"], "upgradeLevel", &TrailerCapacity::upgradeLevel,
                  [](const ContentNode& row) {
                      const ContentNode info = row["trailerInfo"];
                      TrailerCapacity capacity;
                      capacity.trailerInfo.trailerCapacity = info["trailerCapacity"].Int(1);
                      capacity.trailerInfo.trailerUpgradeFrame = info["trailerUpgradeFrame"].Int(0);
                      return capacity;
                  });
    tables.sheafs._sheafInfos =
        ReadTable(root["sheafs"], "upgradeLevel", &Sheaf::upgradeLevel, [](const ContentNode& row) {
            const ContentNode info = row["sheafInfo"];
            Sheaf sheaf;
            sheaf.sheafInfo.particlesCount = info["particlesCount"].Int(0);
            sheaf.sheafInfo.maxPixelsX = info["maxPixelsX"].Int(1);
            sheaf.sheafInfo.shaderTileX = info["shaderTileX"].Float(0.0f);
            sheaf.sheafInfo.animationSpeed = info["animationSpeed"].Float(0.0f);
            return sheaf;
        });

    tables.playerSpeedPrices.prices = ReadPrices(root["playerSpeedPrices"]);
    tables.knifePowerPrices.prices = ReadPrices(root["knifePowerPrices"]);
    tables.trailerCapacityPrices.prices = ReadPrices(root["trailerCapacityPrices"]);
    const ContentNode sizePrices = root["knifeSizePrices"];
    if (sizePrices.Size() == 0) sizePrices.Fail("expected at least one table");
    int longestSizePrices = 0;
    size_t longestAt = 0;
    for (size_t i = 0; i < sizePrices.Size(); ++i) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements, so it is used just within this pass.
        KnifeSizePriceInfo& table = tables.knifeSizePrices.emplace_back();
        table.prices = ReadPrices(sizePrices.At(i));
        // The strict comparison keeps the first of several equally long tables: for lengths 5, 8,
        // 8 the result is 8 at index 1. No table is empty, so the first one always replaces the
        // starting 0.
        if (table.PricesCount() > longestSizePrices) {
            longestSizePrices = table.PricesCount();
            longestAt = i;
        }
    }

    // These checks come after all the price tables are read, since they need the final counts.
    RequireCovers(root, "playerSpeeds", static_cast<int>(tables.playerSpeeds._playerSpeeds.size()),
                  "playerSpeedPrices", tables.playerSpeedPrices.PricesCount());
    RequireCovers(root, "knifePowers", tables.knifePowers.KnifePowersCount(), "knifePowerPrices",
                  tables.knifePowerPrices.PricesCount());
    // Covering the longest size table covers the shorter ones too, so one check serves them all,
    // and its index lets the message name the table.
    RequireCovers(root, "knifeSizes", tables.knifeSizes.KnifeSizesCount(),
                  "knifeSizePrices[" + std::to_string(longestAt) + "]", longestSizePrices);
    const int capacityCount = static_cast<int>(tables.trailerCapacities._trailerInfos.size());
    RequireCovers(root, "trailerCapacities", capacityCount, "trailerCapacityPrices",
                  tables.trailerCapacityPrices.PricesCount());
    const ContentNode items = root["items"];
    tables.items.playerSpeed = ReadItem(items, "playerSpeed");
    tables.items.knifePower = ReadItem(items, "knifePower");
    tables.items.knifeSize = ReadItem(items, "knifeSize");
    tables.items.trailerCapacity = ReadItem(items, "trailerCapacity");

    // Sheafs are measured against the capacity table, not its prices, because they are indexed by
    // capacity level. With 10 capacities, 8 prices and 8 sheafs this fails, although 8 would
    // satisfy the prices.
    RequireCovers(root, "sheafs", static_cast<int>(tables.sheafs._sheafInfos.size()), "trailerCapacities",
                  capacityCount);
    return tables;
}
