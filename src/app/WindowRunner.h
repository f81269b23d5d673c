#pragma once
// The windowed front end: opens the window and the renderer, then runs the scene one fixed step per drawn
// frame, with the desktop's input feeding the joystick and the keyboard reaching the open panel
// (PanelNavigator), at up to 60 frames per second. With a screenshot asked it renders its frames without
// pacing into a hidden window and writes the last one as a PNG.
//
// Open before anything is written to the data folder: a missing OpenGL context or font then leaves no trace.

#include "app/CommandLine.h"
#include "app/DesktopInput.h"
#include "app/FrameStats.h"
#include "app/PanelNavigator.h"

#include <cstdint>
#include <memory>
#include <string>

class Renderer;
class Scene;
class SceneObject;
class Window;

class WindowRunner {
public:
    struct Result {
        int64_t frames = 0;
        int drawCalls = 0; // in the last frame drawn
        std::string error; // set when the screenshot could not be written
    };

    // Opens the window (shown, or hidden for a screenshot) and the renderer. Null with one line in *error.
    static std::unique_ptr<WindowRunner> Open(const LaunchOptions& options, std::string* error);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Runs `scene` (woken) for `frames` frames, or until the player quits when `frames` is negative, stepping
    // it by the options' dt and drawing each frame from the scene's draw phase. Writes the screenshot of the
    // last frame (a negative count then means one frame; zero draws the scene once without stepping it),
    // then waits for the background writer, so every mask save is on disk when it returns.
    Result Run(Scene& scene, int frames, FrameStats& stats);

    Renderer& GetRenderer() { return *_renderer; }
    // The developer's overlay that F1 shows and hides; null (the default) for none.
    void SetDebugPanel(SceneObject* panel) { _debugPanel = panel; }

private:
    struct HookTarget;
    WindowRunner() = default;
    void Draw(Scene& scene, float dt);
    bool WriteScreenshot(std::string* error);

    LaunchOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<HookTarget> _hook;
    DesktopInput _input;
    PanelNavigator _navigator;
    std::vector<Button*> _buttons;
    double _time = 0.0; // seconds of game time drawn so far
    SceneObject* _debugPanel = nullptr;
    bool _drawing = true; // false for the frames of a screenshot run before its last ones
    static constexpr int kDrawnScreenshotFrames = 2;
};
