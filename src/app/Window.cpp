/*
 * Opens the SDL window in stages (driver hints, video, gamepads, window, context, haptic sink);
 * the destructor undoes them, also after a failed open, but leaves video running. PollEvents
 * drains SDL's queue: key presses go to the panel navigator or to the steering, depending on
 * whether a panel is open, and mouse, touch and stick input goes to DesktopInput. Haptic pulses
 * travel the other way, through a sink that points back at this window.
 */
#include "app/Window.h"

#include "app/DesktopInput.h"
#include "app/GamepadRumble.h"
#include "app/PanelNavigator.h"
#include "platform/Haptics.h"
#include "platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// SDL loads the OpenGL library with a window and unloads it, with the driver behind it, when the last
// window goes, while the driver's worker threads may still be winding down; the next window then loads it
// all again. Video and the OpenGL library therefore stay up, once started, for the life of the process.
bool StartVideoOnce(std::string* error) {
    // Becomes true only once both steps have succeeded, so after a failure the next window tries
    // again.
    static bool started = false;
    if (started) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        *error = std::string("no OpenGL: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    started = true;
    return true;
}

SDL_GameController* AsGamepad(void* p) {
    return static_cast<SDL_GameController*>(p);
}

// Leaves `out` unwritten when it returns false, so the caller may read it only after a true.
bool KeyFor(SDL_Keycode key, DesktopInput::Key& out) {
    switch (key) {
    case SDLK_a:
    case SDLK_LEFT:
        out = DesktopInput::Key::Left;
        return true;
    case SDLK_d:
    case SDLK_RIGHT:
        out = DesktopInput::Key::Right;
        return true;
    case SDLK_w:
    case SDLK_UP:
        out = DesktopInput::Key::Up;
        return true;
    case SDLK_s:
    case SDLK_DOWN:
        out = DesktopInput::Key::Down;
        return true;
    default:
        return false;
    }
}

PanelNavigator::Direction DirectionFor(DesktopInput::Key key) {
    switch (key) {
    case DesktopInput::Key::Left:
        return PanelNavigator::Direction::Left;
    case DesktopInput::Key::Right:
        return PanelNavigator::Direction::Right;
    case DesktopInput::Key::Up:
        return PanelNavigator::Direction::Up;
    case DesktopInput::Key::Down:
        return PanelNavigator::Direction::Down;
    }
    return PanelNavigator::Direction::Up;
}

bool IsPressKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

// One key event; returns false when it asks to quit. See Window.h for what the keys do.
bool HandleKey(const SDL_KeyboardEvent& event, DesktopInput& input, PanelNavigator& navigator) {
    SDL_Keycode sym = event.keysym.sym;
    DesktopInput::Key key;
    bool steering = KeyFor(sym, key);
    if (event.type == SDL_KEYUP) {
        if (steering) input.SetKey(key, false);
        return true;
    }
    if (sym == SDLK_F1 && !event.repeat) {
        input.PressDebugKey();
        return true;
    }
    // A held Escape repeats: one that closed a panel must not go on to quit the game.
    if (sym == SDLK_ESCAPE) return event.repeat || navigator.Close() || navigator.HasOpenPanel();
    if (!navigator.HasOpenPanel()) {
        if (steering) input.SetKey(key, true);
        return true;
    }
    if (steering) navigator.Move(DirectionFor(key));
    if (IsPressKey(sym) && !event.repeat) navigator.Press();
    return true;
}

} // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string* error) {
    // The null becomes an empty unique_ptr at the caller's return, and whatever was opened so far
    // is released as `window` goes out of scope.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // Without a display SDL would try Wayland first and fail noisily; its offscreen driver makes a real GL
    // context through EGL instead. A driver the user chose is left alone.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // Must come before video starts, since SDL reads the hint when it picks a driver; for a second
    // window in the same process the driver is already chosen.
    if (!HasDisplay() && !(chosen && *chosen)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive once, as touches
    std::string why;
    if (!StartVideoOnce(&why)) return fail(why);
    std::unique_ptr<Window> window(new Window());
    // The result is kept so that the destructor quits the subsystem only if this window started
    // it.
    window->_gamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!window->_gamepads) Log::Info("Window", std::string("no gamepad support: ") + SDL_GetError());

    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window->_window = SDL_CreateWindow("Mowfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!window->_window) return fail(std::string("cannot open a window: ") + SDL_GetError());
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context)
        return fail(std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Vsync where offered; some servers refuse it, which only costs the frame cap below.
    if (SDL_GL_SetSwapInterval(settings.hidden ? 0 : 1) != 0)
        Log::Debug("Window", std::string("swap interval not set: ") + SDL_GetError());

    // The sink captures the bare pointer, which stays good when the unique_ptr is moved to the
    // caller; the destructor removes the sink before the window goes.
    Window* self = window.get();
    Haptics::SetSink([self](std::span<const long> timings, std::span<const int> amplitudes, int) {
        GamepadRumble rumble = GamepadRumble::For(timings, amplitudes);
        if (self->_gamepad && rumble.durationMs > 0)
            SDL_GameControllerRumble(AsGamepad(self->_gamepad), rumble.strength, rumble.strength,
                                     rumble.durationMs);
    });
    // Set only now, so a window that failed to open does not remove a sink it never installed.
    window->_sinkInstalled = true;
    return window;
}

Window::~Window() {
    // The sink goes first because it reaches `_gamepad`; the controller is closed before its
    // subsystem quits, and the context is deleted before its window.
    if (_sinkInstalled) Haptics::SetSink({});
    if (_gamepad) SDL_GameControllerClose(AsGamepad(_gamepad));
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    if (_gamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::OpenGamepad(int deviceIndex) {
    // While one gamepad is open further devices are ignored, as are joysticks SDL has no
    // controller mapping for.
    if (_gamepad || !SDL_IsGameController(deviceIndex)) return;
    _gamepad = SDL_GameControllerOpen(deviceIndex);
}

bool Window::PollEvents(DesktopInput& input, PanelNavigator& navigator, const std::vector<Button*>& buttons) {
    bool running = true;
    // A key held down when the panel opened steers nothing while it is open.
    if (navigator.HasOpenPanel()) input.ReleaseKeys();
    SDL_Event e;
    // Measured once for the whole batch, so a resize among these events changes the scaling from
    // the next call on.
    float canvasW = CanvasWidth(), canvasH = CanvasHeight();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on after a quit, so the queue is still emptied and later events take
            // effect.
            running = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
            // The release of a key let go while another window has the focus does not arrive here,
            // so held input is dropped now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Reset();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!HandleKey(e.key, input, navigator)) running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The mouse is pointer -1, while fingers use SDL's own ids. Mouse positions are
            // already in window points and need no scaling.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(-1, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                                  buttons, canvasW, canvasH);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(-1, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(-1, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                                buttons);
            break;
        case SDL_FINGERDOWN:
            // Touch positions are fractions of the window: 0.25 across a canvas 1280 wide is point
            // 320.
            input.PointerDown(e.tfinger.fingerId, {e.tfinger.x * canvasW, e.tfinger.y * canvasH}, buttons,
                              canvasW, canvasH);
            break;
        case SDL_FINGERMOTION:
            input.PointerMove(e.tfinger.fingerId, {e.tfinger.x * canvasW, e.tfinger.y * canvasH});
            break;
        case SDL_FINGERUP:
            input.PointerUp(e.tfinger.fingerId, {e.tfinger.x * canvasW, e.tfinger.y * canvasH}, buttons);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is an instance id, which is why
            // the removal below compares ids.
            OpenGamepad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_gamepad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(AsGamepad(_gamepad))) ==
                                e.cdevice.which) {
                SDL_GameControllerClose(AsGamepad(_gamepad));
                _gamepad = nullptr;
                // Without this the last tilt would go on steering, since an unplugged pad sends no
                // further axis events.
                input.SetGamepadStick(0, 0);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (_gamepad) {
                SDL_GameController* pad = AsGamepad(_gamepad);
                // An event on either axis sends both current values, so the stick is set as a
                // pair. A full right tilt, 32767, becomes 1; SDL's lowest value, -32768, lands
                // just past -1.
                input.SetGamepadStick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f,
                                      SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f);
            }
            break;
        default:
            break;
        }
    }
    return running;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

// Can exceed the canvas width on a high-DPI display, so it suits rendering, not pointer positions.
// At least 1, even when SDL reports 0.
int Window::FramebufferWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return std::max(1, w);
}

int Window::FramebufferHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return std::max(1, h);
}

float Window::CanvasWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return static_cast<float>(std::max(1, w));
}

float Window::CanvasHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return static_cast<float>(std::max(1, h));
}

std::string Window::DriverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}
