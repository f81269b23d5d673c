#include "app/WindowRunner.h"

#include "app/Window.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Joystick.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Widgets.h"
#include "render/Renderer.h"

#include <SDL.h>
#include <vector>

// The scene keeps its draw hook for its whole life; the hook reaches the runner only while one is attached.
struct WindowRunner::HookTarget {
    WindowRunner* runner = nullptr;
};

// Present only in sanitized builds; null otherwise.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The OpenGL driver keeps allocations of its own (contexts, compiled shader variants) until the process
// ends, and is unloaded before a sanitized build's leak check runs, so they cannot be told apart by their
// stacks. They are not ours: the leak check skips what is allocated while the driver is at work (opening the
// window, drawing, presenting). The game's own code runs outside these scopes and stays checked.
struct DriverAllocations {
    DriverAllocations() {
        if (__lsan_disable) __lsan_disable();
    }
    ~DriverAllocations() {
        if (__lsan_enable) __lsan_enable();
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace

std::unique_ptr<WindowRunner> WindowRunner::Open(const LaunchOptions& options, std::string* error) {
    DriverAllocations driver;
    std::unique_ptr<WindowRunner> runner(new WindowRunner());
    runner->_options = options;
    Window::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.hidden = !options.screenshot.empty();
    std::string why;
    runner->_window = Window::Open(settings, &why);
    if (!runner->_window) {
        if (error) *error = why;
        return nullptr;
    }
    runner->_renderer = Renderer::Create(Renderer::Settings{}, &why);
    if (!runner->_renderer) {
        if (error) *error = why;
        return nullptr;
    }
    return runner;
}

WindowRunner::~WindowRunner() {
    if (_hook) _hook->runner = nullptr;
    if (Joystick::Source() == &_input) Joystick::SetSource(nullptr);
    _renderer.reset(); // before the context goes
}

WindowRunner::Result WindowRunner::Run(Scene& scene, int frames, FrameStats& stats) {
    Result result;
    _hook = std::make_shared<HookTarget>();
    _hook->runner = this;
    std::shared_ptr<HookTarget> hook = _hook;
    Scene* drawn = &scene;
    scene.AddStepHook(StepPhase::Draw, [hook, drawn](float dt) {
        if (hook->runner) hook->runner->Draw(*drawn, dt);
    });
    // The autoplay driver feeds the joystick itself; otherwise the player's input does.
    if (!_options.autoplay) Joystick::SetSource(&_input);
    bool screenshot = !_options.screenshot.empty();
    bool paced = !screenshot;
    // A hidden window cannot be closed, so a screenshot without a frame count takes the first frame.
    if (screenshot && frames < 0) frames = 1;

    for (int64_t i = 0; frames < 0 || i < frames; ++i) {
        Uint64 start = SDL_GetPerformanceCounter();
        // A screenshot shows only the last frame: the ones before it are stepped but not drawn (the renderer
        // uploads every texture whole when it first meets it, so nothing drawn is stale).
        _drawing = !screenshot || frames - i <= kDrawnScreenshotFrames;
        scene.FindAll(_buttons);
        _navigator.SetCanvas(_window->CanvasWidth(), _window->CanvasHeight());
        _navigator.Update(scene);
        bool open;
        {
            DriverAllocations driver;
            open = _window->PollEvents(_input, _navigator, _buttons);
        }
        if (!open) break;
        if (_input.TakeDebugKey() && _debugPanel) _debugPanel->SetActive(!_debugPanel->ActiveSelf());
        stats.BeginFrame();
        scene.Step(_options.dt);
        stats.EndFrame();
        ++result.frames;
        bool last = frames >= 0 && i + 1 == frames;
        if (last && screenshot && !WriteScreenshot(&result.error)) break;
        {
            DriverAllocations driver;
            _window->Swap();
        }
        if (paced) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        }
    }
    // No frames asked for: the picture is the scene as built, drawn once without stepping it.
    _drawing = true;
    if (screenshot && frames == 0) {
        Draw(scene, 0.0f);
        WriteScreenshot(&result.error);
    }
    result.drawCalls = _renderer->DrawCalls();
    _hook->runner = nullptr;
    if (Joystick::Source() == &_input) Joystick::SetSource(nullptr);
    BackgroundWriter::Shared().Flush();
    return result;
}

void WindowRunner::Draw(Scene& scene, float dt) {
    _time += dt;
    if (!_drawing) return;
    InputOverlay overlay = _input.Overlay();
    overlay.highlighted = _navigator.Highlighted();
    DriverAllocations driver;
    _renderer->Render(scene, _window->FramebufferWidth(), _window->FramebufferHeight(),
                      _window->CanvasWidth(), _window->CanvasHeight(), static_cast<float>(_time), dt,
                      overlay);
}

bool WindowRunner::WriteScreenshot(std::string* error) {
    int width = _window->FramebufferWidth(), height = _window->FramebufferHeight();
    std::vector<uint8_t> rgb;
    _renderer->ReadPixels(width, height, rgb);
    std::vector<uint8_t> png;
    std::string why;
    PngEncodeOptions options;
    options.compressionLevel = 6;
    if (!ImageIO::EncodePng(width, height, rgb, options, png, &why) ||
        !Files::WriteAllBytes(_options.screenshot, png, &why)) {
        if (error) *error = "cannot write the screenshot " + _options.screenshot + ": " + why;
        return false;
    }
    return true;
}
