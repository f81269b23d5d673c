#include "app/LevelTally.h"

#include "game/SceneBuilder.h"
#include "levels/LevelManager.h"
#include "platform/Time.h"

LevelTally::LevelTally(const SceneBuilder& builder, float dt)
    : _builder(builder), _dt(dt), _starSeconds(builder.Levels().size()) {
    for (std::array<float, kStars>& seconds : _starSeconds) seconds.fill(-1.0f);
    // Stars already earned when the run begins came in an earlier run: they keep no time.
    for (size_t level = 0; level < _starSeconds.size(); ++level)
        for (const auto& [star, earned] : builder.Levels()[level].manager->CollectedStars())
            if (earned && star >= 0 && star < kStars) _starSeconds[level][static_cast<size_t>(star)] = kEarlier;
    LevelManager::OnCollectedStars.Subscribe<&LevelTally::OnCollectedStars>(this);
}

LevelTally::~LevelTally() {
    LevelManager::OnCollectedStars.Unsubscribe<&LevelTally::OnCollectedStars>(this);
}

// The map is the announcing manager's own: it tells which level it is.
void LevelTally::OnCollectedStars(const std::map<int, bool>& stars) {
    for (size_t level = 0; level < _starSeconds.size(); ++level) {
        if (&_builder.Levels()[level].manager->CollectedStars() != &stars) continue;
        for (const auto& [star, earned] : stars) {
            if (!earned || star < 0 || star >= kStars) continue;
            float& second = _starSeconds[level][static_cast<size_t>(star)];
            if (second < 0.0f) second = static_cast<float>(Time::FrameCount()) * _dt;
        }
    }
}
