#pragma once
// Reads content/base.json into BaseContent and checks it: sizes above 0, colours in 0..1, each parking point
// inside its trigger (a vehicle driven to a point outside the trigger it entered would leave it again), the
// triggers apart, the vehicle's start on the deck and outside every trigger, and the times positive. Problems are one ContentError naming the file and field.
//
// File shape:
//   "deck":    { "center": [x, z], "size": [w, d], "color": [r, g, b] }
//   "bridge":  the same
//   "factory": { "trigger": { "center", "size" }, "parking": [x, z], "building": { "center", "size" },
//                "unloadSeconds": 2.0 }
//   "station": { "trigger": ..., "parking": [x, z], "building": ... }
//   "mapZone": { "trigger": ... }, "vehicleStart": { "position": [x, z], "heading": 0 },
//   "platform": { "moveSeconds": 3.0 }, "water": { "size": [w, d], "color": [r, g, b] }

#include "game/BaseContent.h"

#include <string>

class ContentFile;

class BaseContentLoader {
public:
    static BaseContent Load(const std::string& path, const std::string& sourceName);
    static BaseContent Read(const ContentFile& file);
};
