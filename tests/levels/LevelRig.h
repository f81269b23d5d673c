#pragma once
// Levels built in code for the level tests: a level is an object with its LevelManager over authored data
// of its own (a target of 1000 units, stars at 0.3, 0.6 and 1.0, 50 coins and 5 crystals), and the event
// logs write what the levels and the roster announce as short text, in order, with what the store holds at
// that moment. Saved progress is the in-memory store: call Preferences::Close() to start from a fresh
// install.

#include "economy/GrassCostInfo.h"
#include "field/GrassResistanceInfo.h"
#include "foundation/ProgressStore.h"
#include "levels/LevelGrassInfo.h"
#include "levels/LevelManager.h"
#include "levels/LevelsManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "ui/UILevelSelectorView.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// One level's authored assets; they must outlive the scene that uses them.
struct LevelData {
    LevelGrassInfo grass;
    GrassCostInfo cost;
    GrassResistanceInfo resistance;

    explicit LevelData(const std::string& name) {
        grass._levelGrassCount = 1000;
        grass._coinsReward = 50;
        grass._crystalsReward = 5;
        grass.percentages = {{0.3f}, {0.6f}, {1.0f}};
        cost.levelName = name;
    }
};

// A level object named and keyed `name`, built but not woken.
inline LevelManager& AddLevel(Scene& scene, const std::string& name, LevelData& data, float lerpSeconds) {
    LevelManager& manager = scene.CreateObject(name).Add<LevelManager>();
    manager._levelName = name;
    manager._levelGrassInfo = &data.grass;
    manager._grassCostInfo = &data.cost;
    manager._grassResistanceInfo = &data.resistance;
    manager._grassCountLerpDuration = lerpSeconds;
    return manager;
}

// What levels announce. Rewards note how many stars of `level` are saved when they are heard.
class LevelEvents {
public:
    explicit LevelEvents(std::string level) : _level(std::move(level)) {
        LevelManager::OnCollectedStars.Subscribe<&LevelEvents::Stars>(this);
        LevelManager::OnCollectedGrassCountChanged.Subscribe<&LevelEvents::Progress>(this);
        LevelManager::OnGrassCostInfoEvent.Subscribe<&LevelEvents::Prices>(this);
        LevelManager::OnGrassResistanceInfoEvent.Subscribe<&LevelEvents::Resistances>(this);
        LevelManager::OnLvlFinished.Subscribe<&LevelEvents::Finished>(this);
        LevelManager::OnCollectedCoins.Subscribe<&LevelEvents::Coins>(this);
        LevelManager::OnCollectedCrystals.Subscribe<&LevelEvents::Crystals>(this);
    }
    ~LevelEvents() {
        LevelManager::OnCollectedStars.Unsubscribe<&LevelEvents::Stars>(this);
        LevelManager::OnCollectedGrassCountChanged.Unsubscribe<&LevelEvents::Progress>(this);
        LevelManager::OnGrassCostInfoEvent.Unsubscribe<&LevelEvents::Prices>(this);
        LevelManager::OnGrassResistanceInfoEvent.Unsubscribe<&LevelEvents::Resistances>(this);
        LevelManager::OnLvlFinished.Unsubscribe<&LevelEvents::Finished>(this);
        LevelManager::OnCollectedCoins.Unsubscribe<&LevelEvents::Coins>(this);
        LevelManager::OnCollectedCrystals.Unsubscribe<&LevelEvents::Crystals>(this);
    }
    LevelEvents(const LevelEvents&) = delete;
    LevelEvents& operator=(const LevelEvents&) = delete;

    std::vector<std::string> log;
    const GrassResistanceInfo* lastResistances = nullptr;

private:
    void Stars(const std::map<int, bool>& stars) {
        std::string flags;
        for (const auto& [index, earned] : stars) flags += earned ? '1' : '0';
        log.push_back("stars " + flags);
    }
    void Progress(float fraction) {
        std::ostringstream text;
        text << "progress " << fraction;
        log.push_back(text.str());
    }
    void Prices(GrassCostInfo& prices) { log.push_back("prices " + prices.levelName); }
    void Resistances(GrassResistanceInfo& resistances) {
        lastResistances = &resistances;
        log.push_back("resistances");
    }
    void Finished() { log.push_back("finished" + Saved()); }
    void Coins(int coins) { log.push_back("coins " + std::to_string(coins) + Saved()); }
    void Crystals(int crystals) { log.push_back("crystals " + std::to_string(crystals) + Saved()); }
    std::string Saved() const {
        return " (saved " + std::to_string(ProgressStore::CountCollectedStarsInLevel(_level)) + ")";
    }

    std::string _level;
};

// What the roster announces, and the selector closing. Records read "U*2 L0": unlocked or locked, '*' for
// the selected level, then the stars.
class RosterEvents {
public:
    RosterEvents() {
        LevelsManager::OnLevelsSetuped.Subscribe<&RosterEvents::Records>(this);
        LevelsManager::OnNewLevelSelected.Subscribe<&RosterEvents::Placed>(this);
        LevelsManager::OnLevelSelected.Subscribe<&RosterEvents::Selected>(this);
        LevelsManager::OnLevelFinished.Subscribe<&RosterEvents::Left>(this);
        UILevelSelectorView::OnLevelSelectorDisabled.Subscribe<&RosterEvents::SelectorClosed>(this);
    }
    ~RosterEvents() {
        LevelsManager::OnLevelsSetuped.Unsubscribe<&RosterEvents::Records>(this);
        LevelsManager::OnNewLevelSelected.Unsubscribe<&RosterEvents::Placed>(this);
        LevelsManager::OnLevelSelected.Unsubscribe<&RosterEvents::Selected>(this);
        LevelsManager::OnLevelFinished.Unsubscribe<&RosterEvents::Left>(this);
        UILevelSelectorView::OnLevelSelectorDisabled.Unsubscribe<&RosterEvents::SelectorClosed>(this);
    }
    RosterEvents(const RosterEvents&) = delete;
    RosterEvents& operator=(const RosterEvents&) = delete;

    std::vector<std::string> log;
    std::vector<Vector3> placements;

private:
    void Records(const std::map<int, LevelInfo>& records) {
        std::string text = "records";
        for (const auto& [index, info] : records) {
            text += ' ';
            text += info.isUnlocked ? 'U' : 'L';
            if (info.isSelected) text += '*';
            text += std::to_string(info.starsCount);
        }
        log.push_back(text);
    }
    void Placed(Vector3 position) {
        placements.push_back(position);
        std::ostringstream text;
        text << "placed " << position.x;
        log.push_back(text.str());
    }
    void Selected(int index) { log.push_back("selected " + std::to_string(index)); }
    void Left(int index) { log.push_back("left " + std::to_string(index)); }
    void SelectorClosed() { log.push_back("selector closed"); }
};

// Collects warnings while alive.
class Warnings {
public:
    Warnings() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level == LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~Warnings() { Log::SetSink(_previous); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};
