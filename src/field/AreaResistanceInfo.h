#pragma once
// A resistance factor authored on an area of the field. The game keeps it for the authoring and does not
// read it.

#include "platform/Component.h"

class AreaResistanceInfo : public Component {
public:
    float _areaResistance = 1.0f;

    float AreaResistance() const { return _areaResistance; }
};
