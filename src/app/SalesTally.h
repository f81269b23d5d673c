#pragma once
// Counts the factory's sales for the run's report: how many, the grass units sold and the coins they paid.
// Listens from construction to destruction, so make it before the scene and let it go after.

#include <cstdint>

class SalesTally {
public:
    SalesTally();
    ~SalesTally();
    SalesTally(const SalesTally&) = delete;
    SalesTally& operator=(const SalesTally&) = delete;

    int Sales() const { return _sales; }
    int64_t UnitsSold() const { return _units; }
    int64_t CoinsEarned() const { return _coins; }

private:
    void OnGrassCollected(int units);
    void OnGrassSelled(int coins);

    int _sales = 0;
    int64_t _units = 0;
    int64_t _coins = 0;
};
