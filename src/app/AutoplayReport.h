#pragma once
// The game's figures at the end of a run, for the line the headless run prints: the pixels cut per grass
// kind (every field pixel that was standing grass in its picture and is cut in its mask now, by its zone
// colour), and the trailer's load and capacity in grass units. Only what the game did: nothing here depends
// on how long the frames took, so two runs with the same options give the same figures.

#include <nlohmann/json_fwd.hpp>

class FieldContentPack;
class SceneBuilder;

class AutoplayReport {
public:
    // { "cut_pixels": { "LVL_1": n, ..., "LVL_6": n }, "cut_pixels_total": n, "trailer_load": n,
    //   "trailer_capacity": n, "trailer_full": bool }
    static nlohmann::json Measure(const SceneBuilder& builder, const FieldContentPack& content);
};
