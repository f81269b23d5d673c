#pragma once
// The home base as content/base.json authors it: the deck beside the field, the bridge onto the field, the
// factory (its unloading trigger, parking point and building) and the upgrade station (trigger, parking point,
// building), the map zone, where the vehicle stands at a start, the journey's length and the water the base
// floats on. World x, z on the ground with the base at x = 0; plain data, filled and checked by
// BaseContentLoader.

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
    Slab bridge; // folds up over the water while the base travels
    Factory factory;
    Station station;
    Area mapZone;               // driving in opens the level selector
    Vector2 vehicleStart;       // where the vehicle stands on the deck at a start
    float vehicleHeading = 0.0f; // degrees about world up, 0 facing +z (the fields)
    float moveSeconds = 3.0f;   // one journey between two levels
    Vector2 waterSize;          // world units of each of the two water tiles
    Color waterColor = Color::White();
};
