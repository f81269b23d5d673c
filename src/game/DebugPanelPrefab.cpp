/*
 * Builds a framed column of labelled buttons on the canvas and returns it hidden. Each button's
 * listener calls one method of the cheats or the roster through a reference, so both must outlive
 * the window.
 */
#include "game/DebugPanelPrefab.h"

#include "game/PanelWidgets.h"
#include "levels/CheatManager.h"
#include "levels/LevelsManager.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

#include <functional>

namespace {

void AddAction(Scene& scene, SceneObject& window, int row, const char* label, std::function<void()> action) {
    SceneObject& object = scene.CreateObject(label, &window);
    Button& button = object.Add<Button>();
    // Row 0 is offset by 130 and each further row by 96, so row 4 lies at 514; at 80 high the
    // buttons leave gaps of 16.
    button.Place({0.5f, 0.0f}, {0.0f, 130.0f + 96.0f * static_cast<float>(row)}, {520.0f, 80.0f});
    PanelWidgets::AddText(scene, object, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 80.0f}, 38.0f,
                          Text::Alignment::Center)
        .SetText(label);
    button.AddListener(std::move(action));
}

} // namespace

SceneObject& DebugPanelPrefab::Build(Scene& scene, SceneObject& canvas, CheatManager& cheats, LevelsManager& roster) {
    SceneObject& window = scene.CreateObject("Debug", &canvas);
    Image& frame = window.Add<Image>();
    frame.Place({0.0f, 0.5f}, {30.0f, 0.0f}, {580.0f, 640.0f}, {0.0f, 0.5f});
    frame.color = {0.1f, 0.05f, 0.12f, 0.9f};
    PanelWidgets::AddText(scene, window, "Heading", {0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 70.0f}, 44.0f,
                          Text::Alignment::Center)
        .SetText("Debug (F1)");
    // The cheats get their amounts here, while the labels below spell the same amounts out as
    // text: a change to kCoins or kCrystals needs its label changed too.
    cheats._coinsCount = kCoins;
    cheats._crystalsCount = kCrystals;
    AddAction(scene, window, 0, "Save 10000 coins", [&cheats] { cheats.SaveCoins(); });
    AddAction(scene, window, 1, "Save 50 crystals", [&cheats] { cheats.SaveCrystals(); });
    AddAction(scene, window, 2, "Unlock every level", [&cheats] { cheats.UnlockLevels(); });
    AddAction(scene, window, 3, "Move right (level 11)", [&roster] { roster.MoveRight(); });
    AddAction(scene, window, 4, "Move left (level 6)", [&roster] { roster.MoveLeft(); });
    window.SetActive(false);
    return window;
}
