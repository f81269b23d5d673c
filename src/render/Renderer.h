#pragma once
// Draws a scene with OpenGL 3.3 core: the active mesh renderers lit by one sun and the sky, each grass tile
// as one instanced draw of its shells, soft round shadows under boxes, cylinders, spheres and wheels, the
// live particles in one instanced draw, sprites, and then the widgets with ImGui (WidgetPainter). Textures
// reach the GPU through a TextureCache, so only pictures whose pixels changed are uploaded.
//
// Material properties read: "_BaseColor" (tint), "_MainTex" or, for the trailer's load, "_Color" with its
// texture scale; a "GrassTile" reads "GrassTexture" and "Cut_texture" (red 0: grass standing) and the
// global "_PlayerPos" that the blades bend away from.
//
// Every call needs the OpenGL context current on the calling thread that was current at Create().

#include "render/DrawList.h"
#include "render/InputOverlay.h"
#include "render/SceneGatherer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Scene;

class Renderer {
public:
    struct Settings {
        std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        int grassShells = 32;      // layers per grass tile
        float grassHeight = 0.32f; // world units
        float bladeDensity = 9.0f; // blades per world unit
        Color sky{0.55f, 0.78f, 0.95f, 1.0f};
    };

    // Compiles the shaders, makes the meshes and loads the font. Null with a reason in *error on failure.
    static std::unique_ptr<Renderer> Create(const Settings& settings, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame into the current framebuffer of framebufferWidth x framebufferHeight pixels; the
    // widgets are laid out on a canvas of canvasWidth x canvasHeight (window points: smaller on a high-DPI
    // screen). `time` is the game's clock in seconds (it animates the water and the wind), `dt` the frame's
    // step.
    void Render(const Scene& scene, int framebufferWidth, int framebufferHeight, float canvasWidth,
                float canvasHeight, float time, float dt, const InputOverlay& overlay);

    // Draw calls made by the last Render (meshes, particles, sprites and widgets).
    int DrawCalls() const { return _drawCalls; }
    // The framebuffer's pixels as RGB rows, top row first (a picture's order), into `rgb`.
    void ReadPixels(int width, int height, std::vector<uint8_t>& rgb) const;

    const DrawList& LastDrawList() const { return _drawList; }

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
    DrawList _drawList;
    int _drawCalls = 0;
};
