/*
 * Assembles the heads-up display as a tree of scene objects under one "HUD" root and returns
 * pointers to the components the rest of the game uses. Each readout pairs a widget with a ui
 * component whose pointer is set to that widget, so updates reach the screen through the
 * component. Build makes the load readouts first, then the two balances through BuildBalance, and
 * then BuildLevelProgress and BuildClock supply the rest of Readouts. Widgets are drawn in
 * creation order, so a background has to be created before whatever lies on it.
 */
#include "game/HudPrefab.h"

#include "game/FieldContentPack.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Widget.h"
#include "ui/UIAnimatedText.h"
#include "ui/UICoinsCountText.h"
#include "ui/UICollectedGrassText.h"
#include "ui/UICrystalsCountText.h"
#include "game/PanelWidgets.h"
#include "levels/Timer.h"
#include "ui/UILevelNameText.h"
#include "ui/UILevelProgressSlider.h"
#include "ui/UILevelProgressStars.h"
#include "ui/UILevelProgressView.h"
#include "ui/UITrailerCapacityText.h"
#include "ui/UITrailerLoadSlider.h"

namespace {
constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
// The same white at 80 percent opacity, which sets the capacity and the clock back from the load
// count and the balances in kInk.
constexpr Color kSoftInk{1.0f, 1.0f, 1.0f, 0.8f};
constexpr float kBalanceRowHeight = 96.0f; // reference pixels

// A balance at the top left: a round glyph and, beside it, a counter that counts to each new balance. The
// label says 0 until the first balance other than 0 arrives.
template <class Readout>
Readout& BuildBalance(Scene& scene, SceneObject& hud, const char* name, const Sprite* glyph, int row) {
    // The centre line of the row, since the widgets here have a pivot of {0, 0.5}. Row 0 lies at
    // 70 and row 1 at 70 + 96 = 166; with plates 80 high, 16 pixels stay free between them.
    const float y = 70.0f + kBalanceRowHeight * static_cast<float>(row);
    SceneObject& plate = scene.CreateObject(std::string(name) + " plate", &hud);
    Image& back = plate.Add<Image>();
    // The plate spans x 40 to 370. The glyph covers its first 80 pixels, up to 120, and the
    // label's box runs from 140 to 370, flush with the plate's end, so widen the plate and the
    // label together.
    back.Place({0.0f, 0.0f}, {40.0f, y}, {330.0f, 80.0f}, {0.0f, 0.5f});
    back.color = {0.05f, 0.1f, 0.04f, 0.42f};
    back.rounding = 0.5f;

    SceneObject& icon = scene.CreateObject(std::string(name) + " glyph", &hud);
    Image& image = icon.Add<Image>();
    image.Place({0.0f, 0.0f}, {40.0f, y}, {80.0f, 80.0f}, {0.0f, 0.5f});
    image.sprite = glyph;
    image.rounding = 0.5f;

    SceneObject& count = scene.CreateObject(name, &hud);
    Text& text = count.Add<Text>();
    text.Place({0.0f, 0.0f}, {140.0f, y}, {230.0f, 80.0f}, {0.0f, 0.5f});
    text.alignment = Text::Alignment::Left;
    text.fontSize = 60.0f;
    text.color = kInk;
    text.SetText("0");
    UIAnimatedText& counter = count.Add<UIAnimatedText>();
    counter._animationDuration = 1.0f;
    Readout& readout = count.Add<Readout>();
    // The readout is pointed at the counter, not at the Text, so a type used as Readout must have
    // an _animatedText field that takes a UIAnimatedText pointer.
    readout._animatedText = &counter;
    return readout;
}

constexpr float kRightEdge = -40.0f; // reference pixels from the right
constexpr int kStars = 3;

// The level's name, its progress and stars at the top right, in a view the journey hides.
void BuildLevelProgress(Scene& scene, SceneObject& hud, const FieldContentPack& content,
                        HudPrefab::Readouts& readouts) {
    // Two levels of object: the holder carries the components, and the view below it carries what
    // is drawn. Whatever should vanish with the progress display belongs under the view.
    SceneObject& holder = scene.CreateObject("Level progress", &hud);
    SceneObject& view = scene.CreateObject("View", &holder);
    view.Add<Widget>().Stretch();
    readouts.progressView = &holder.Add<UILevelProgressView>();
    readouts.progressView->_view = &view;
    PanelWidgets::AddHideAnimation(view, 0.2f);

    Text& name = PanelWidgets::AddText(scene, view, "Level name", {1.0f, 0.0f}, {kRightEdge, 62.0f},
                                       {460.0f, 70.0f}, 52.0f, Text::Alignment::Right, {1.0f, 0.5f});
    readouts.levelName = &name.Object().Add<UILevelNameText>();
    readouts.levelName->_text = &name;
    // Filled once, in roster order, so position i in _names matches content.levels[i].
    for (const FieldContentPack::Level& level : content.levels) readouts.levelName->_names.push_back(level.field.level);

    SceneObject& sliderObject = scene.CreateObject("Level slider", &view);
    Slider& slider = sliderObject.Add<Slider>();
    slider.Place({1.0f, 0.0f}, {kRightEdge, 128.0f}, {420.0f, 34.0f}, {1.0f, 0.5f});
    slider.SetRange(0.0f, 1.0f);
    // The readouts sit on the holder, which stays active: a level announces its progress as it is shown,
    // while the view may still be hidden.
    readouts.progress = &holder.Add<UILevelProgressSlider>();
    readouts.progress->_slider = &slider;

    readouts.stars = &holder.Add<UILevelProgressStars>();
    const Sprite* star = content.InterfaceSprite(FieldContentPack::kStarGlyph);
    for (int i = 0; i < kStars; ++i) {
        // The right edge of star i, with the last star at kRightEdge: the three lie at -200, -120
        // and -40, so i counts from left to right.
        const float x = kRightEdge - 80.0f * static_cast<float>(kStars - 1 - i);
        // The ring is 78 wide and the star 66, both pivoted at their right edge. Shifting the ring
        // by 6 leaves a 6 pixel rim on both sides, and creating it first keeps it behind the star.
        Image& ring = PanelWidgets::AddImage(scene, view, "Star earned", nullptr, {1.0f, 0.0f}, {x + 6.0f, 196.0f},
                                             {78.0f, 78.0f}, {1.0f, 0.5f});
        ring.color = {1.0f, 0.85f, 0.3f, 0.55f};
        ring.rounding = 0.5f;
        ring.Object().SetActive(false);
        Image& icon =
            PanelWidgets::AddImage(scene, view, "Star", star, {1.0f, 0.0f}, {x, 196.0f}, {66.0f, 66.0f}, {1.0f, 0.5f});
        icon.rounding = 0.5f;
        // A star starts in its unearned look, with the ring switched off and the glyph at half
        // opacity.
        icon.color.a = 0.5f;
        // The pairs go in leftmost first, so the order of this list is the order in which the
        // stars appear on screen.
        readouts.stars->_starsAndIcons.push_back({&ring.Object(), &icon});
    }
}

// The clock of the run, under the level's progress.
Timer& BuildClock(Scene& scene, SceneObject& hud) {
    // Parented to the HUD itself and not to the progress view, so the clock stays on screen while
    // that view is hidden.
    Text& text = PanelWidgets::AddText(scene, hud, "Clock", {1.0f, 0.0f}, {kRightEdge, 262.0f}, {200.0f, 56.0f},
                                       44.0f, Text::Alignment::Right, {1.0f, 0.5f});
    text.color = kSoftInk;
    text.SetText("00:00");
    Timer& timer = text.Object().Add<Timer>();
    timer._timerText = &text;
    return timer;
}

} // namespace

// The result only points into the scene and owns nothing, so it must not be used once the scene's
// objects are gone.
HudPrefab::Readouts HudPrefab::Build(Scene& scene, const FieldContentPack& content) {
    // Placed on the 1080 x 1920 reference canvas, from the top centre.
    SceneObject& hud = scene.CreateObject("HUD");
    hud.Add<Widget>().Stretch();

    SceneObject& load = scene.CreateObject("Load counter", &hud);
    Text& loadText = load.Add<Text>();
    // The count ends 10 pixels left of the centre and the capacity starts 10 pixels right of it,
    // each aligned towards the middle. The two therefore read as one figure, such as "12 /50",
    // however many digits either side has.
    loadText.Place({0.5f, 0.0f}, {-10.0f, 120.0f}, {260.0f, 110.0f}, {1.0f, 0.5f});
    loadText.alignment = Text::Alignment::Right;
    loadText.fontSize = 96.0f;
    loadText.color = kInk;
    loadText.SetText("0");
    UICollectedGrassText& collected = load.Add<UICollectedGrassText>();
    collected._text = &loadText;

    SceneObject& capacity = scene.CreateObject("Capacity", &hud);
    Text& capacityText = capacity.Add<Text>();
    capacityText.Place({0.5f, 0.0f}, {10.0f, 132.0f}, {260.0f, 90.0f}, {0.0f, 0.5f});
    capacityText.alignment = Text::Alignment::Left;
    capacityText.fontSize = 64.0f;
    capacityText.color = kSoftInk;
    UITrailerCapacityText& capacityReadout = capacity.Add<UITrailerCapacityText>();
    capacityReadout._text = &capacityText;

    SceneObject& slider = scene.CreateObject("Load slider", &hud);
    Slider& bar = slider.Add<Slider>();
    bar.Place({0.5f, 0.0f}, {0.0f, 215.0f}, {560.0f, 36.0f});
    bar.SetRange(0.0f, 1.0f);
    UITrailerLoadSlider& sliderReadout = slider.Add<UITrailerLoadSlider>();
    sliderReadout._slider = &bar;

    UICoinsCountText& coins = BuildBalance<UICoinsCountText>(
        scene, hud, "Coins", content.InterfaceSprite(FieldContentPack::kCoinGlyph), 0);
    UICrystalsCountText& crystals = BuildBalance<UICrystalsCountText>(
        scene, hud, "Crystals", content.InterfaceSprite(FieldContentPack::kCrystalGlyph), 1);

    // Filled by position, so the first six fields of Readouts must keep this order. The other five
    // stay null until the next two calls set them.
    Readouts readouts{&hud, &collected, &capacityReadout, &sliderReadout, &coins, &crystals};
    BuildLevelProgress(scene, hud, content, readouts);
    readouts.clock = &BuildClock(scene, hud);
    return readouts;
}
