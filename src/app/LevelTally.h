#pragma once
// Follows the levels for the run's report: the simulated second at which each star of each level was earned
// in this run (stars earned in an earlier run have none). Listens from construction to destruction, after the
// scene is built and before it goes.

#include <array>
#include <cstddef>
#include <map>
#include <vector>

class SceneBuilder;

class LevelTally {
public:
    static constexpr int kStars = 3;
    static constexpr float kEarlier = -2.0f; // the star was earned before this run

    LevelTally(const SceneBuilder& builder, float dt);
    ~LevelTally();
    LevelTally(const LevelTally&) = delete;
    LevelTally& operator=(const LevelTally&) = delete;

    // Seconds of game time at which star `star` of level `level` came, -1 while it has not, kEarlier when it
    // came in an earlier run.
    float StarSecond(size_t level, int star) const { return _starSeconds[level][static_cast<size_t>(star)]; }

private:
    void OnCollectedStars(const std::map<int, bool>& stars);

    const SceneBuilder& _builder;
    float _dt;
    std::vector<std::array<float, kStars>> _starSeconds; // by roster index
};
