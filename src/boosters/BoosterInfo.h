#pragma once
// The booster table: the parameters of each booster type, authored as a list with each type at most once
// and indexed by type once Init has run. Shared and read-only after Init; the offer panel runs Init when it
// is created.

#include "boosters/BoosterData.h"
#include "boosters/BoosterParameters.h"
#include "boosters/BoosterType.h"

#include <map>
#include <vector>

class BoosterInfo {
public:
    std::vector<BoosterData> _boostersData; // authored, in authored order

    // Indexes `_boostersData` by type; an empty list indexes nothing. Running it again rebuilds the index
    // from the list as it stands. A type listed twice is an authoring error (content validation refuses
    // it): throws std::invalid_argument naming the type.
    void Init();

    // The parameters of `type`; throws std::out_of_range naming the type when the table lacks it (or Init
    // has not run).
    const BoosterParameters& operator[](BoosterType type) const;
    // The parameters of `type`, or null when the table lacks it: the indexer without the exception.
    const BoosterParameters* Find(BoosterType type) const;

private:
    std::map<BoosterType, BoosterParameters> _boosters; // filled by Init
};
