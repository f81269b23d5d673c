#pragma once
// The developer's overlay, built only for a run started with --debug and toggled with F1: buttons for the
// cheats (CheatManager: a coin and a crystal balance written to the saved progress, every level unlocked) and
// the roster's debug moves. It is a plain group of widgets, not a panel: it never takes the wheel.

class CheatManager;
class LevelsManager;
class Scene;
class SceneObject;

class DebugPanelPrefab {
public:
    static constexpr int kCoins = 10000;
    static constexpr int kCrystals = 50;

    // Built hidden, on `canvas`, drawn above everything made before it.
    static SceneObject& Build(Scene& scene, SceneObject& canvas, CheatManager& cheats, LevelsManager& roster);
};
