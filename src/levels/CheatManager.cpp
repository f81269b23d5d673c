#include "levels/CheatManager.h"

#include "foundation/ProgressStore.h"
#include "levels/LevelManager.h"
#include "levels/LevelsManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void CheatManager::SaveCoins() {
    ProgressStore::SaveCoins(_coinsCount);
}

void CheatManager::SaveCrystals() {
    ProgressStore::SaveCrystals(_crystalsCount);
}

void CheatManager::UnlockLevels() {
    const LevelsManager* roster = Object().GetScene().FindAny<LevelsManager>();
    if (!roster) return;
    for (const SceneObject* level : roster->Levels()) {
        // Levels other than the current one are switched off; their managers are there all the same.
        if (const LevelManager* manager = level->FindInChildren<LevelManager>(true))
            ProgressStore::UnlockLevel(manager->LevelName());
    }
}
