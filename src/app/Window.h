#pragma once
// The game's SDL2 window with its OpenGL 3.3 core context: titled "Mowfield", resizable and high-DPI aware.
// With no display (DISPLAY and WAYLAND_DISPLAY unset) it renders through SDL's offscreen driver, so
// screenshots need no screen. It turns SDL's events into DesktopInput and PanelNavigator calls, opens
// gamepads as they are plugged in and plays the haptic pulses as gamepad rumble.
//
// Keys: with no panel open the arrows and WASD steer and Escape quits. While a panel is open they move its
// highlight instead (and steer nothing), Enter, keypad Enter and Space press the highlighted button, and
// Escape presses its close button; it never quits then, close button or not. Releases always reach the
// joystick, so no key stays down across a panel. Held keys repeat moves, never presses.

#include <memory>
#include <string>
#include <vector>

class Button;
class DesktopInput;
class PanelNavigator;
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
    // `buttons` are the scene's buttons, for presses that land on them; `navigator`, updated for this
    // frame, takes the keys while a panel is open.
    bool PollEvents(DesktopInput& input, PanelNavigator& navigator, const std::vector<Button*>& buttons);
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
