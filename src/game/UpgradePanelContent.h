#pragma once
// How the upgrade panel shows each of the four upgrades, from the "items" object of content/upgrades.json:
// the row's title, the levels per stage (the slider's span and the icon steps) and the stage pictures, made
// by the picture generator. Plain data, filled and checked by UpgradeTablesLoader.

#include <string>
#include <vector>

struct UpgradePanelContent {
    struct Item {
        std::string title;
        int rowUpgradeCount = 1;         // levels per stage, at least 1
        std::vector<std::string> icons;  // one picture per stage, at least one; the last serves every later stage
    };

    Item playerSpeed;
    Item knifePower;
    Item knifeSize;
    Item trailerCapacity;
};
