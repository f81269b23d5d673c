/*
 * One collection event counts as one sale and adds its units, while the coins arrive through a
 * separate event, so a sale is counted whether or not coins follow.
 */
#include "app/SalesTally.h"

#include "economy/FactoryManager.h"

SalesTally::SalesTally() {
    FactoryManager::OnGrassCollected.Subscribe<&SalesTally::OnGrassCollected>(this);
    FactoryManager::OnGrassSelled.Subscribe<&SalesTally::OnGrassSelled>(this);
}

SalesTally::~SalesTally() {
    FactoryManager::OnGrassCollected.Unsubscribe<&SalesTally::OnGrassCollected>(this);
    FactoryManager::OnGrassSelled.Unsubscribe<&SalesTally::OnGrassSelled>(this);
}

void SalesTally::OnGrassCollected(int units) {
    ++_sales;
    _units += units;
}

void SalesTally::OnGrassSelled(int coins) {
    _coins += coins;
}
