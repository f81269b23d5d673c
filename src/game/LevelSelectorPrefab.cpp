/*
 * Builds the level selector's window and fills it with a grid of entries, one for each level of
 * the content. BuildEntry creates an entry's widgets in their starting state and stores pointers
 * to the changeable ones in its UILevelInfo, which is how they are switched later. Build sizes the
 * window from the number of rows, then collects the entries in the list component and in Parts,
 * and connects the close button to the selector view.
 */
#include "game/LevelSelectorPrefab.h"

#include "game/FieldContentPack.h"
#include "game/PanelWidgets.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "ui/UILevelInfo.h"
#include "ui/UILevelSelectorLevels.h"
#include "ui/UILevelSelectorView.h"

#include <algorithm>

namespace {

// The horizontal placing in BuildEntry subtracts 1 to centre the middle column, which holds only
// for three columns. Another count needs a new offset there and a new window width.
constexpr int kColumns = 3;
constexpr Vector2 kEntrySize{300.0f, 360.0f};
constexpr float kPitchX = 320.0f, kPitchY = 380.0f; // reference pixels between entries
constexpr int kStars = 3;

// `sail` is an output: it receives the entry's button, which the returned UILevelInfo knows only
// as a scene object.
UILevelInfo& BuildEntry(Scene& scene, SceneObject& window, const FieldContentPack& content, size_t index,
                        const Sprite* picture, Button*& sail) {
    // Entries fill the grid row by row. Index 4 gives column 1 and row 1, so it lies at x = 0 and
    // y = 150 + 380 = 530, with a gap of 20 pixels to its neighbours.
    const int column = static_cast<int>(index) % kColumns, row = static_cast<int>(index) / kColumns;
    SceneObject& entry = scene.CreateObject("Level entry", &window);
    Image& back = entry.Add<Image>();
    back.Place({0.5f, 0.0f}, {(static_cast<float>(column) - 1.0f) * kPitchX, 150.0f + kPitchY * static_cast<float>(row)},
               kEntrySize, {0.5f, 0.0f});
    back.color = {1.0f, 1.0f, 1.0f, 0.08f};
    UILevelInfo& info = entry.Add<UILevelInfo>();

    Image& image = PanelWidgets::AddImage(scene, entry, "Picture", picture, {0.5f, 0.0f}, {0.0f, 16.0f},
                                          {268.0f, 150.0f}, {0.5f, 0.0f});
    image.rounding = 0.12f;
    // The grayscale effects on the picture and on the star holder exist from the start but are
    // disabled, so both show in colour until something enables them.
    info._lvlImage = &image.Object().Add<GrayscaleEffect>();
    info._lvlImage->SetEnabled(false);
    Text& name = PanelWidgets::AddText(scene, entry, "Name", {0.5f, 0.0f}, {0.0f, 196.0f}, {290.0f, 50.0f}, 38.0f,
                                       Text::Alignment::Center);
    name.SetText(content.levels[index].field.level);

    Image& holder = PanelWidgets::AddImage(scene, entry, "Stars", nullptr, {0.5f, 0.0f}, {0.0f, 252.0f},
                                           {200.0f, 56.0f}, {0.5f, 0.0f});
    holder.color = {1.0f, 0.85f, 0.35f, 0.35f};
    holder.rounding = 0.5f;
    info._starsHolderImage = &holder.Object().Add<GrayscaleEffect>();
    info._starsHolderImage->SetEnabled(false);
    // The stars sit at x = -60, 0 and 60 around the holder's centre and start hidden. They are
    // pushed from left to right, so switching on the first n fills the row from the left.
    for (int i = 0; i < kStars; ++i) {
        Image& star = PanelWidgets::AddImage(scene, holder.Object(), "Star",
                                             content.InterfaceSprite(FieldContentPack::kStarGlyph), {0.5f, 0.5f},
                                             {(static_cast<float>(i) - 1.0f) * 60.0f, 0.0f}, {48.0f, 48.0f});
        star.rounding = 0.5f;
        star.Object().SetActive(false);
        info._stars.push_back(&star.Object());
    }

    Text& here = PanelWidgets::AddText(scene, entry, "You are here", {0.5f, 1.0f}, {0.0f, -26.0f}, {260.0f, 44.0f},
                                       34.0f, Text::Alignment::Center);
    here.SetText("You are here");
    here.color = {0.6f, 1.0f, 0.55f, 1.0f};
    here.Object().SetActive(false);
    info._smileObject = &here.Object();

    // The button occupies almost the same spot as the "You are here" label, so the two must not be
    // shown together.
    SceneObject& sailObject = scene.CreateObject("Sail", &entry);
    sail = &sailObject.Add<Button>();
    sail->Place({0.5f, 1.0f}, {0.0f, -30.0f}, {200.0f, 60.0f});
    PanelWidgets::AddText(scene, sailObject, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 60.0f}, 40.0f,
                          Text::Alignment::Center)
        .SetText("Sail");
    sailObject.SetActive(false); // shown only once the level is open
    // Capturing `info` by reference binds to the component and not to this function's local name.
    // The listener therefore stays valid after the return, for as long as the entry's component
    // lives.
    sail->AddListener([&info] { info.SelectLevel(); });
    info._sailButton = &sailObject;

    // Drawn last, over everything else of the entry.
    SceneObject& block = scene.CreateObject("Lock", &entry);
    Image& shade = block.Add<Image>();
    shade.Stretch();
    shade.color = {0.05f, 0.06f, 0.08f, 0.55f};
    PanelWidgets::AddImage(scene, block, "Padlock", content.InterfaceSprite(FieldContentPack::kLockGlyph),
                           {0.5f, 0.0f}, {0.0f, 91.0f}, {96.0f, 96.0f})
        .rounding = 0.5f;
    // The lock is not switched off here, unlike the stars, the label and the button, so an entry
    // looks locked until its UILevelInfo is updated.
    info._block = &block;
    return info;
}

} // namespace

LevelSelectorPrefab::Parts LevelSelectorPrefab::Build(Scene& scene, const FieldContentPack& content,
                                                      SceneObject& canvas) {
    Parts parts;
    // Division rounded up: 7 levels give (7 + 2) / 3 = 3 rows, and no levels give 0, which leaves
    // only the space for the heading.
    const int rows = (static_cast<int>(content.levels.size()) + kColumns - 1) / kColumns;
    const PanelWidgets::Frame frame = PanelWidgets::BuildFrame(
        scene, canvas, "Level selector", {1020.0f, 170.0f + kPitchY * static_cast<float>(rows)}, "Choose a field");
    SceneObject& panel = *frame.panel;
    SceneObject& view = *frame.view;
    SceneObject& window = *frame.window;

    UILevelSelectorLevels& list = panel.Add<UILevelSelectorLevels>();
    for (size_t i = 0; i < content.levels.size(); ++i) {
        Button* sail = nullptr;
        // The picture is passed as a raw pointer while the content keeps ownership, so the content
        // must outlive the entries.
        UILevelInfo& entry = BuildEntry(scene, window, content, i, content.levels[i].picture.get(), sail);
        // The three lists grow together, so the same index means the same level in each of them
        // and in content.levels.
        list._levels.push_back(&entry);
        parts.entries.push_back(&entry);
        parts.sailButtons.push_back(sail);
    }

    UILevelSelectorView& selector = panel.Add<UILevelSelectorView>();
    selector._view = &view;
    Button& close = PanelWidgets::AddCloseButton(scene, window);
    // The selector is a component on the panel, outside the view that closing hides, so the
    // reference held here does not depend on the view being active.
    close.AddListener([&selector] { selector.DisableView(); });
    PanelWidgets::AddHideAnimation(view, 0.15f);

    parts.panel = &panel;
    parts.view = &view;
    parts.selectorView = &selector;
    parts.close = &close;
    return parts;
}
