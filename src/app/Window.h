#pragma once
// The game's SDL2 window with its OpenGL 3.3 core context: titled "Mowfield", resizable and high-DPI aware.
// With no display (DISPLAY and WAYLAND_DISPLAY unset) it renders through SDL's offscreen driver, so
// screenshots need no screen. It turns SDL's events into DesktopInput calls, opens gamepads as they are
// plugged in and plays the haptic pulses as gamepad rumble.

#include <memory>
#include <string>
#include <vector>

class Button;
class DesktopInput;
struct SDL_Window;

class Window {
public:
    struct Settings {
        int width = 1280, height = 720; // window points
        bool hidden = false;            // screenshots render into a window nobody sees
    };

    // Null with one line saying why in *error (no video, no OpenGL 3.3 context).
    static std::unique_ptr<Window> Open(const Settings& settings, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event; returns false once the player asked to quit (Escape, closing the window).
    // `buttons` are the scene's buttons, for presses that land on them.
    bool PollEvents(DesktopInput& input, const std::vector<Button*>& buttons);
    void Swap();

    int FramebufferWidth() const; // pixels
    int FramebufferHeight() const;
    float CanvasWidth() const; // window points: the widgets' canvas
    float CanvasHeight() const;
    // The video driver in use ("x11", "offscreen", ...).
    std::string DriverName() const;

private:
    Window() = default;
    void OpenGamepad(int deviceIndex);

    SDL_Window* _window = nullptr;
    void* _context = nullptr; // SDL_GLContext
    void* _gamepad = nullptr; // SDL_GameController*
    bool _sinkInstalled = false;
    bool _gamepads = false; // the gamepad subsystem started for this window
};
