#pragma once
// One authored row of the booster table: a booster type and what a take of it gives.

#include "boosters/BoosterParameters.h"
#include "boosters/BoosterType.h"

struct BoosterData {
    BoosterType boosterType = BoosterType::POWER;
    BoosterParameters boosterParameters;
};
