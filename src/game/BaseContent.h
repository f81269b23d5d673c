#pragma once
// The home base as content/base.json authors it: the deck beside the field, the bridge onto the field, the
// factory (its unloading trigger, parking point and building) and the upgrade station (trigger, parking point,
// building). World x, z on the ground; plain data, filled and checked by BaseContentLoader.

#include "platform/Math.h"

struct BaseContent {
    struct Area {
        Vector2 center; // world x, z
        Vector2 size;   // world units along x and z
    };
    struct Slab {
        Area area;
        Color color = Color::White();
    };
    struct Factory {
        Area trigger;   // entering it with grass aboard starts the unloading
        Vector2 parking; // where the vehicle stops; the trailer then faces -x
        Area building;
        float unloadSeconds = 2.0f; // the unloading animation's length
    };
    struct Station {
        Area trigger;
        Vector2 parking;
        Area building;
    };

    Slab deck;
    Slab bridge;
    Factory factory;
    Station station;
};
