/*
 * Builds the upgrade panel's object tree and connects it to the upgrade items. Build makes the
 * frame first, then the four items, gives each item its price data, and lets BuildRow turn the
 * item's object into a visible row. BuildRow in turn uses BuildPriceButton for the two ways to
 * pay. The items keep pointers into the price tables of `content`, so that content must outlive
 * the panel and its tables must not be moved or resized.
 */
#include "game/UpgradePanelPrefab.h"

#include "game/FieldContentPack.h"
#include "game/PanelWidgets.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/KnifeSizeUpgradableItem.h"
#include "upgrades/PlayerSpeedUpgradableItem.h"
#include "upgrades/TrailerCapacityUpgradableItem.h"
#include "upgrades/UIUpgradableButtonView.h"
#include "upgrades/UIUpgradableItem.h"
#include "upgrades/UIUpgradableItemIcons.h"
#include "upgrades/UIUpgradeView.h"

namespace {

constexpr float kRowTop = 150.0f;    // reference pixels from the window's top
// The pitch is 15 more than the row height of 190, which leaves a gap between rows. The four rows
// start at 150, 355, 560 and 765, and the last ends at 955, inside the window's height of 990.
constexpr float kRowPitch = 205.0f;  // reference pixels between row tops
constexpr Vector2 kRowSize{900.0f, 190.0f};
// Shared by both price buttons and the "MAX" label, which all take the same place in a row.
constexpr Vector2 kPriceSize{280.0f, 120.0f};
constexpr Color kMaxInk{1.0f, 0.84f, 0.3f, 1};

// A price button at the right of a row: the glyph of its currency and the price beside it.
UIUpgradableButtonView& BuildPriceButton(Scene& scene, SceneObject& row, const char* name, const Sprite* glyph) {
    SceneObject& object = scene.CreateObject(name, &row);
    Button& button = object.Add<Button>();
    // Both buttons of a row are placed here with the same anchor and offset, so they overlap
    // exactly and only one should be visible at a time.
    button.Place({1.0f, 0.5f}, {-24.0f, 0.0f}, kPriceSize, {1.0f, 0.5f});
    PanelWidgets::AddImage(scene, object, "Glyph", glyph, {0.0f, 0.5f}, {18.0f, 0.0f}, {76.0f, 76.0f}, {0.0f, 0.5f})
        .rounding = 0.5f;
    // The glyph ends at 18 + 76 = 94, so the price starts 10 pixels after it and ends at 264,
    // within the button's 280.
    Text& price = PanelWidgets::AddText(scene, object, "Price", {0.0f, 0.5f}, {104.0f, 0.0f}, {160.0f, 90.0f},
                                        56.0f, Text::Alignment::Left, {0.0f, 0.5f});
    UIUpgradableButtonView& view = object.Add<UIUpgradableButtonView>();
    view._button = &button;
    view._priceText = &price;
    return view;
}

// One row: the parts every upgrade shows, wired into `item`.
SceneObject& BuildRow(Scene& scene, const FieldContentPack& content, int index,
                      const UpgradePanelContent::Item& authored, UpgradableItem& item, UIUpgradableItemIcons*& icons) {
    // The caller has already added the item to an object, and that object becomes the row; no
    // further one is made for it.
    SceneObject& row = item.Object();
    PanelWidgets::Place(row.Add<Image>(), {0.5f, 0.0f}, {0.0f, kRowTop + kRowPitch * static_cast<float>(index)},
                        kRowSize, {0.5f, 0.0f})
        .color = {1.0f, 1.0f, 1.0f, 0.08f};
    row.Add<UIUpgradableItem>();

    SceneObject& iconObject = scene.CreateObject("Icon", &row);
    Image& icon = iconObject.Add<Image>();
    icon.Place({0.0f, 0.5f}, {20.0f, 0.0f}, {150.0f, 150.0f}, {0.0f, 0.5f});
    icon.rounding = 0.22f;
    // `icons` is a reference to the caller's pointer, so this assignment also fills an item's own
    // `_itemIcons` when the caller passes that member.
    icons = &iconObject.Add<UIUpgradableItemIcons>();
    icons->_icon = &icon;
    for (const std::string& name : authored.icons) icons->_icons.push_back(content.InterfaceSprite(name));
    // front() needs a non-empty list. ReadItem in UpgradeTablesLoader rejects an item without
    // pictures, so content loaded that way meets this.
    icon.sprite = icons->_icons.front();

    Text& title = PanelWidgets::AddText(scene, row, "Title", {0.0f, 0.0f}, {195.0f, 24.0f}, {420.0f, 64.0f}, 50.0f,
                                        Text::Alignment::Left, {0.0f, 0.0f});
    title.SetText(authored.title);
    SceneObject& sliderObject = scene.CreateObject("Stage", &row);
    Slider& slider = sliderObject.Add<Slider>();
    slider.Place({0.0f, 0.0f}, {195.0f, 116.0f}, {360.0f, 40.0f}, {0.0f, 0.0f});
    // The range stays 0 to 1 whatever the row's levels per stage are; the item gets that count
    // separately in `_rowUpgradeCount`.
    slider.SetRange(0.0f, 1.0f);

    item._rowUpgradeCount = authored.rowUpgradeCount;
    item._upgradeSlider = &slider;
    item._buyButtonCoins =
        &BuildPriceButton(scene, row, "Buy with coins", content.InterfaceSprite(FieldContentPack::kCoinGlyph));
    item._buyButtonCrystals =
        &BuildPriceButton(scene, row, "Buy with crystals", content.InterfaceSprite(FieldContentPack::kCrystalGlyph));
    // Same anchor, offset and size as the price buttons, so the label appears exactly where they
    // stood.
    Text& max = PanelWidgets::AddText(scene, row, "Max", {1.0f, 0.5f}, {-24.0f, 0.0f}, kPriceSize, 64.0f,
                                      Text::Alignment::Center, {1.0f, 0.5f});
    max.SetText("MAX");
    max.color = kMaxInk;
    max.Object().SetActive(false);
    // The item holds the label's object rather than its Text, since it is the object that is
    // switched on and off.
    item._maxUpgrades = &max.Object();
    return row;
}

} // namespace

UpgradePanelPrefab::Parts UpgradePanelPrefab::Build(Scene& scene, const FieldContentPack& content,
                                                    SceneObject& canvas) {
    Parts parts;
    const PanelWidgets::Frame frame =
        PanelWidgets::BuildFrame(scene, canvas, "Upgrade panel", {960.0f, 990.0f}, "Upgrades");
    SceneObject& panel = *frame.panel;
    SceneObject& view = *frame.view;
    SceneObject& window = *frame.window;

    const UpgradeTables& tables = content.upgrades;
    // All four items are created before any row is built, because the cutter power item needs the
    // address of the cutter size item, whose row comes after it.
    auto& speed = scene.CreateObject("Speed", &window).Add<PlayerSpeedUpgradableItem>();
    auto& power = scene.CreateObject("Cutter power", &window).Add<KnifePowerUpgradableItem>();
    auto& size = scene.CreateObject("Cutter size", &window).Add<KnifeSizeUpgradableItem>();
    auto& capacity = scene.CreateObject("Trailer capacity", &window).Add<TrailerCapacityUpgradableItem>();
    // Speed and capacity are given no icon component to keep, so BuildRow writes theirs into this
    // throwaway pointer.
    UIUpgradableItemIcons* unused = nullptr;
    speed._priceInfo = &tables.playerSpeedPrices;
    BuildRow(scene, content, 0, tables.items.playerSpeed, speed, unused);
    power._priceInfo = &tables.knifePowerPrices;
    power._knifeSizeUpgradableItem = &size;
    BuildRow(scene, content, 1, tables.items.knifePower, power, power._itemIcons);
    // Each pointer refers to an element of the content's vector. The order is kept, so index n
    // here is the table of cutter power stage n.
    for (const KnifeSizePriceInfo& stage : tables.knifeSizePrices) size._prices.push_back(&stage);
    // Starts on the table of the first stage. The loader refuses an empty "knifeSizePrices", which
    // is what makes front() valid.
    size._priceInfo = size._prices.front();
    BuildRow(scene, content, 2, tables.items.knifeSize, size, size._itemIcons);
    capacity._priceInfo = &tables.trailerCapacityPrices;
    BuildRow(scene, content, 3, tables.items.trailerCapacity, capacity, unused);

    UIUpgradeView& upgradeView = panel.Add<UIUpgradeView>();
    upgradeView._view = &view;
    Button& close = PanelWidgets::AddCloseButton(scene, window);
    // The capture refers to the component itself, not to the local name, so it stays valid after
    // Build returns for as long as the component exists.
    close.AddListener([&upgradeView] { upgradeView.DisableView(); });
    PanelWidgets::AddHideAnimation(view, kHideSeconds);
    parts.panel = &panel;
    parts.view = &view;
    parts.upgradeView = &upgradeView;
    // The order must follow the rows from top to bottom, as Parts promises; all four convert to
    // the same base pointer, so a swap would still compile.
    parts.items = {&speed, &power, &size, &capacity};
    parts.close = &close;
    return parts;
}
