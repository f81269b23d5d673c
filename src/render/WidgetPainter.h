#pragma once
// Draws the game's widgets with Dear ImGui at their screen rectangles: labels in the DejaVu font, sliders
// as rounded bars, images (sprites, or rounded panels of their colour, corners as authored), buttons as
// rounded panels that grey out when not interactable, and on top of them the keyboard's highlight ring and
// the floating joystick. Needs a current OpenGL 3.3 context.
//
// The painter takes no input from ImGui: presses are routed by the app (DesktopInput), so the same rules
// hold for mouse, touch and tests.

#include "render/InputOverlay.h"

#include <memory>
#include <string>
#include <vector>

class TextureCache;
class Widget;
struct ImFont;
struct ImGuiContext;

class WidgetPainter {
public:
    // Loads the font at `fontPath`; null with a reason in *error when it cannot be read.
    static std::unique_ptr<WidgetPainter> Create(const std::string& fontPath, std::string* error);
    ~WidgetPainter();
    WidgetPainter(const WidgetPainter&) = delete;
    WidgetPainter& operator=(const WidgetPainter&) = delete;

    // Draws `widgets` (visible ones, parents first) on a canvas of canvasWidth x canvasHeight pixels shown
    // in a framebuffer of framebufferWidth x framebufferHeight. Returns the draw calls it made.
    int Paint(const std::vector<Widget*>& widgets, float canvasWidth, float canvasHeight,
              int framebufferWidth, int framebufferHeight, float dt, const InputOverlay& overlay,
              TextureCache& textures);

private:
    WidgetPainter() = default;
    void PaintWidget(Widget& widget, float canvasWidth, float canvasHeight, const InputOverlay& overlay,
                     TextureCache& textures);
    void PaintHighlight(const std::vector<Widget*>& widgets, const InputOverlay& overlay, float canvasWidth,
                        float canvasHeight);
    void PaintJoystick(const InputOverlay& overlay, float scale);

    ImGuiContext* _context = nullptr;
    ImFont* _font = nullptr;
    bool _backendReady = false;
    float _clock = 0.0f; // seconds painted, for the highlight's pulse
};
