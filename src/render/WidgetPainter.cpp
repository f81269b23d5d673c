/*
 * Turns the widget list into ImGui draw lists and renders them in one go. Create builds the
 * context, the font and the OpenGL backend in that order, and the destructor undoes as much of it
 * as was reached. Paint runs a whole ImGui frame: widgets go to the background list in the order
 * given, the highlight ring and then the joystick to the foreground list, which ImGui draws last.
 * Texture handles come from the TextureCache while the lists are being filled.
 */
#include "render/WidgetPainter.h"

#include "platform/Files.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"
#include "render/TextureCache.h"

#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <imgui.h>

namespace {

constexpr float kFontPixels = 64.0f; // the atlas is baked large so big numbers stay crisp when scaled down
constexpr float kHighlightThickness = 4.0f; // reference pixels
constexpr float kHighlightGap = 6.0f;       // reference pixels between the button and its ring
constexpr float kHighlightPulseHz = 1.2f;

ImU32 ToImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// A button's corner radius; the highlight ring follows it.
float ButtonRounding(const Rect& r) {
    return std::min(r.width, r.height) * 0.3f;
}

// The weights add up to 1, so grey is the perceived brightness, then darkened by a fifth. Pure
// green, for example, has a grey of 0.59 and ends at 0.472 in all three channels when amount is 1.
// Alpha is kept.
Color Greyed(Color c, float amount) {
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return Color::Lerp(c, Color{grey * 0.8f, grey * 0.8f, grey * 0.8f, c.a}, amount);
}

// Looks at the four-byte tag at the start of the file; the size check comes first so that memcmp
// never reads past the end.
bool LooksLikeFont(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12) return false;
    static const uint8_t trueType[4] = {0, 1, 0, 0};
    return std::memcmp(bytes.data(), trueType, 4) == 0 || std::memcmp(bytes.data(), "true", 4) == 0 ||
           std::memcmp(bytes.data(), "OTTO", 4) == 0;
}

} // namespace

std::unique_ptr<WidgetPainter> WidgetPainter::Create(const std::string& fontPath, std::string* error) {
    // Read and check the file ourselves: ImGui asserts on a font it cannot open.
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(fontPath);
    if (!bytes || !LooksLikeFont(*bytes)) {
        if (error) *error = "font missing or unreadable: " + fontPath;
        return nullptr;
    }
    // From here on an early return destroys the half-built painter, and its destructor relies on
    // _context and _backendReady to know what there is to undo.
    std::unique_ptr<WidgetPainter> painter(new WidgetPainter());
    painter->_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(painter->_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written beside the game
    io.LogFilename = nullptr;
    // The font atlas takes ownership of this block and frees it with ImGui's allocator, so it
    // needs a copy from IM_ALLOC; the vector's own memory would be freed twice.
    void* owned = IM_ALLOC(bytes->size());
    std::memcpy(owned, bytes->data(), bytes->size());
    painter->_font = io.Fonts->AddFontFromMemoryTTF(owned, static_cast<int>(bytes->size()), kFontPixels);
    if (!painter->_font) {
        if (error) *error = "font could not be loaded: " + fontPath;
        return nullptr;
    }
    painter->_backendReady = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!painter->_backendReady) {
        if (error) *error = "the widget renderer could not start on this OpenGL context";
        return nullptr;
    }
    return painter;
}

WidgetPainter::~WidgetPainter() {
    if (!_context) return;
    ImGui::SetCurrentContext(_context);
    // The backend keeps its state in the context, so it has to shut down before the context goes.
    // It must not be shut down at all if it never started.
    if (_backendReady) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

int WidgetPainter::Paint(const std::vector<Widget*>& widgets, float canvasWidth, float canvasHeight,
                         int framebufferWidth, int framebufferHeight, float dt, const InputOverlay& overlay,
                         TextureCache& textures) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(canvasWidth, canvasHeight);
    // Widgets are laid out in canvas pixels and ImGui scales them to the framebuffer: a canvas 800
    // wide in a framebuffer 1600 wide gives 2. Both canvas sizes must be above zero.
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(framebufferWidth) / canvasWidth,
                                        static_cast<float>(framebufferHeight) / canvasHeight);
    // ImGui asserts on a time step that is not positive, so a paused frame is given a nominal one,
    // while _clock stands still and the pulse freezes.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    // 3600 seconds at 1.2 pulses a second make 4320 pulses. A new kHighlightPulseHz must also give
    // a whole number here.
    if (dt > 0.0f) _clock = std::fmod(_clock + dt, 3600.0f); // a whole number of pulses: the wrap never jumps
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    for (Widget* widget : widgets) PaintWidget(*widget, canvasWidth, canvasHeight, overlay, textures);
    PaintHighlight(widgets, overlay, canvasWidth, canvasHeight);
    if (overlay.joystickVisible) PaintJoystick(overlay, Widget::CanvasScale(canvasWidth, canvasHeight));
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    int calls = 0;
    // Each command in a list is counted as one draw call.
    for (int i = 0; i < data->CmdListsCount; ++i) calls += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
    return calls;
}

void WidgetPainter::PaintWidget(Widget& widget, float canvasWidth, float canvasHeight,
                                const InputOverlay& overlay, TextureCache& textures) {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    Rect r = widget.ScreenRect(canvasWidth, canvasHeight);
    float scale = Widget::CanvasScale(canvasWidth, canvasHeight);
    ImVec2 min(r.x, r.y), max(r.Right(), r.Bottom());

    // The first type that matches draws the widget; one that matches none of the four draws
    // nothing.
    if (auto* text = dynamic_cast<Text*>(&widget)) {
        std::string_view s = text->GetText();
        if (s.empty()) return;
        float size = text->fontSize * scale;
        // No width limit and no wrapping, so the text may run beyond its rectangle.
        ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, 0.0f, s.data(), s.data() + s.size());
        float x = r.x;
        if (text->alignment == Text::Alignment::Center) x = r.x + (r.width - extent.x) * 0.5f;
        if (text->alignment == Text::Alignment::Right) x = r.Right() - extent.x;
        float y = r.y + (r.height - extent.y) * 0.5f;
        // The shadow is offset by a twentieth of the text size, at least one pixel: size 40 gives
        // 2. Its alpha follows the text's, so both fade together.
        float drop = std::max(1.0f, size * 0.05f);
        draw->AddText(_font, size, ImVec2(x + drop, y + drop), ToImColor({0, 0, 0, 0.35f * text->color.a}),
                      s.data(), s.data() + s.size());
        draw->AddText(_font, size, ImVec2(x, y), ToImColor(text->color), s.data(), s.data() + s.size());
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(&widget)) {
        float rounding = r.height * 0.5f;
        draw->AddRectFilled(min, max, ToImColor({0.08f, 0.12f, 0.06f, 0.55f}), rounding);
        float fill = slider->NormalizedValue();
        if (fill > 0.0f) {
            float inset = std::max(2.0f, r.height * 0.12f);
            // The fill is never narrower than it is high, so its rounded ends stay whole. For a
            // 200 x 40 bar the inset is 4.8 and the inner area 190.4 x 30.4: a value of 0.1 would
            // give 19.04 and is raised to 30.4, while 0.5 gives 95.2.
            float width = std::max(r.height - 2 * inset, (r.width - 2 * inset) * fill);
            Color tone = Color::Lerp({0.45f, 0.85f, 0.25f, 1}, {1.0f, 0.78f, 0.2f, 1}, fill);
            draw->AddRectFilled(ImVec2(r.x + inset, r.y + inset),
                                ImVec2(r.x + inset + width, r.Bottom() - inset), ToImColor(tone),
                                rounding - inset);
        }
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&widget)) {
        bool pressed = overlay.pressedButton == button;
        Color face = button->interactable ? Color{1.0f, 0.64f, 0.16f, 1} : Color{0.55f, 0.55f, 0.55f, 0.9f};
        // Alpha is set after the darkening, so a pressed face is opaque.
        if (pressed) face = face * 0.8f, face.a = 1;
        float rounding = ButtonRounding(r);
        draw->AddRectFilled(ImVec2(min.x, min.y + 5 * scale), ImVec2(max.x, max.y + 5 * scale),
                            ToImColor({0, 0, 0, 0.25f}), rounding);
        draw->AddRectFilled(min, max, ToImColor(face), rounding);
        return;
    }
    if (auto* image = dynamic_cast<Image*>(&widget)) {
        Color tint = image->color;
        if (auto* grey = image->Get<GrayscaleEffect>()) tint = Greyed(tint, grey->AppliedAmount());
        float fill = image->FillAmount();
        if (fill <= 0.0f) return;
        // The picture is cropped from the right, not squeezed: the texture's right edge uses the
        // same fraction, so a fill of 0.25 shows the left quarter at its normal size.
        ImVec2 fillMax(r.x + r.width * fill, max.y);
        // The radius comes from the whole picture, so a partly filled one keeps the corners it will have.
        float shorter = std::min(r.width, r.height);
        bool rounded = image->rounding > 0.0f;
        // Null without a sprite; a sprite may also hold an empty texture pointer, so both are
        // tested before the plain panel is chosen.
        const std::shared_ptr<Texture>* texture = image->sprite ? &image->sprite->GetTexture() : nullptr;
        if (texture && *texture) {
            // The draw list stores just this number until RenderDrawData, so the GPU copy has to
            // survive until Paint returns.
            uint32_t handle = textures.Acquire(*texture);
            ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(handle));
            if (rounded)
                draw->AddImageRounded(id, min, fillMax, ImVec2(0, 0), ImVec2(fill, 1), ToImColor(tint),
                                      image->rounding * shorter, ImDrawFlags_RoundCornersAll);
            else
                draw->AddImage(id, min, fillMax, ImVec2(0, 0), ImVec2(fill, 1), ToImColor(tint));
        } else {
            draw->AddRectFilled(min, fillMax, ToImColor(tint), image->rounding * shorter);
        }
    }
}

// A white ring around the widget the keyboard would press, pulsing softly. Drawn only while that widget
// is among the visible ones: the pointer is compared, never followed, so a button hidden or destroyed
// since the overlay was taken is simply not ringed.
void WidgetPainter::PaintHighlight(const std::vector<Widget*>& widgets, const InputOverlay& overlay,
                                   float canvasWidth, float canvasHeight) {
    if (!overlay.highlighted ||
        std::find(widgets.begin(), widgets.end(), overlay.highlighted) == widgets.end())
        return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    float scale = Widget::CanvasScale(canvasWidth, canvasHeight);
    Rect r = overlay.highlighted->ScreenRect(canvasWidth, canvasHeight);
    // ImGui centres a line on its path, so half the thickness is added to keep the gap clear: 6 +
    // 2 = 8 reference pixels. The corner radius grows by the same amount, which keeps the ring
    // parallel to the button.
    float grow = (kHighlightGap + 0.5f * kHighlightThickness) * scale;
    ImVec2 min(r.x - grow, r.y - grow), max(r.Right() + grow, r.Bottom() + grow);
    float rounding = ButtonRounding(r) + grow;
    float thickness = std::max(1.5f, kHighlightThickness * scale);
    float pulse = 0.5f + 0.5f * std::sin(_clock * 6.2831853f * kHighlightPulseHz);
    // A wide faint stroke goes down first as a glow, with the bright line over its middle.
    draw->AddRect(min, max, ToImColor({1, 1, 1, 0.18f + 0.12f * pulse}), rounding,
                  ImDrawFlags_RoundCornersAll, thickness * 2.5f);
    draw->AddRect(min, max, ToImColor({1, 1, 1, 0.8f + 0.2f * pulse}), rounding, ImDrawFlags_RoundCornersAll,
                  thickness);
}

// Origin, knob and radius are used as canvas pixels just as the overlay gives them; scale affects
// the outline's thickness alone.
void WidgetPainter::PaintJoystick(const InputOverlay& overlay, float scale) {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    ImVec2 origin(overlay.joystickOrigin.x, overlay.joystickOrigin.y);
    ImVec2 knob(overlay.joystickKnob.x, overlay.joystickKnob.y);
    float radius = overlay.joystickRadius;
    draw->AddCircleFilled(origin, radius, ToImColor({0, 0, 0, 0.22f}), 48);
    draw->AddCircle(origin, radius, ToImColor({1, 1, 1, 0.6f}), 48, std::max(2.0f, 4.0f * scale));
    draw->AddCircleFilled(knob, radius * 0.42f, ToImColor({1, 1, 1, 0.85f}), 32);
}
