/*
 * Builds the booster offer on the canvas, the holder of the countdowns on the HUD and, in a
 * separate call, the object that carries the two boosters. The countdowns themselves are not
 * created here: UITimersView receives BuildTimer as its prefab and the holder starts out empty.
 * The holder has to come before the offer, because the offer is wired to its timers view.
 */
#include "game/BoosterPanelPrefab.h"

#include "boosters/KnifePowerBooster.h"
#include "boosters/KnifeSizeBooster.h"
#include "boosters/UIBoosterInfoView.h"
#include "boosters/UIBoosterView.h"
#include "boosters/UITimersView.h"
#include "boosters/UITimerView.h"
#include "game/FieldContentPack.h"
#include "game/PanelWidgets.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace {

// One countdown: a pill with the booster's icon and the time left, placed under the timers already there.
void BuildTimer(SceneObject& root) {
    Scene& scene = root.GetScene();
    // The new timer is already among its parent's children, so one less than their number is how
    // many came before it. The third timer gets index 2 and stands 192 below the first. This holds
    // as long as the parent has no children but timers.
    const float index = root.Parent() ? static_cast<float>(root.Parent()->Children().size() - 1) : 0.0f;
    Image& pill = root.Add<Image>();
    pill.Place({0.0f, 0.0f}, {0.0f, BoosterPanelPrefab::kTimerPitch * index}, {250.0f, 80.0f}, {0.0f, 0.0f});
    pill.color = {0.35f, 0.1f, 0.45f, 0.75f};
    pill.rounding = 0.5f;
    Image& icon = PanelWidgets::AddImage(scene, root, "Icon", nullptr, {0.0f, 0.5f}, {4.0f, 0.0f}, {72.0f, 72.0f},
                                         {0.0f, 0.5f});
    icon.rounding = 0.5f;
    Text& time = PanelWidgets::AddText(scene, root, "Time", {0.0f, 0.5f}, {92.0f, 0.0f}, {150.0f, 70.0f}, 52.0f,
                                       Text::Alignment::Left, {0.0f, 0.5f});
    time.SetText("00:00");
    UITimerView& view = root.Add<UITimerView>();
    view._boosterIcon = &icon;
    view._timerText = &time;
    PanelWidgets::AddHideAnimation(root, 0.3f);
}

} // namespace

BoosterPanelPrefab::Parts BoosterPanelPrefab::Build(Scene& scene, FieldContentPack& content, SceneObject& canvas,
                                                    SceneObject& hud) {
    Parts parts;
    SceneObject& timersObject = scene.CreateObject("Booster timers", &hud);
    timersObject.Add<Widget>().Place({0.0f, 0.0f}, {40.0f, 270.0f}, {260.0f, 200.0f}, {0.0f, 0.0f});
    parts.timers = &timersObject.Add<UITimersView>();
    // A function takes the place of a prefab object: it fills in whatever root object it is given.
    parts.timers->_timer = BuildTimer;

    // Two levels on purpose: the panel carries the scripts, and its child "View" carries
    // everything visible, so the view can be hidden on its own.
    SceneObject& panel = scene.CreateObject("Booster offer", &canvas);
    SceneObject& view = scene.CreateObject("View", &panel);
    Image& window = view.Add<Image>();
    window.Place({0.5f, 1.0f}, {0.0f, -40.0f}, {640.0f, 250.0f}, {0.5f, 1.0f});
    window.color = {0.08f, 0.15f, 0.1f, 0.9f};
    window.rounding = 0.12f;
    Image& icon = PanelWidgets::AddImage(scene, view, "Icon", nullptr, {0.0f, 0.5f}, {28.0f, 0.0f}, {190.0f, 190.0f},
                                         {0.0f, 0.5f});
    icon.rounding = 0.22f;
    // Across the 640 wide window the icon covers 28 to 218, this picture 236 to 386 and the button
    // 412 to 612. Widening one means moving its neighbours.
    Image& info = PanelWidgets::AddImage(scene, view, "Description", nullptr, {0.0f, 0.5f}, {236.0f, 0.0f},
                                         {150.0f, 150.0f}, {0.0f, 0.5f});
    info.rounding = 0.22f;
    SceneObject& takeObject = scene.CreateObject("Take", &view);
    Button& take = takeObject.Add<Button>();
    take.Place({1.0f, 0.5f}, {-28.0f, 0.0f}, {200.0f, 110.0f}, {1.0f, 0.5f});
    PanelWidgets::AddText(scene, takeObject, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 110.0f}, 52.0f,
                          Text::Alignment::Center)
        .SetText("Take!");
    UIBoosterView& boosterView = panel.Add<UIBoosterView>();
    boosterView._view = &view;
    boosterView._boosterIcon = &icon;
    boosterView._boosterInfo = &info;
    UIBoosterInfoView& offer = panel.Add<UIBoosterInfoView>();
    // The offer keeps a pointer into the content pack, so the pack must outlive the panel and stay
    // where it is.
    offer._boosterInfo = &content.boosterInfo;
    offer._getItButton = &take;
    offer._uiTimersView = parts.timers;
    PanelWidgets::AddHideAnimation(view, 0.15f);
    // The offer starts hidden. Only the view is switched off; the panel with both scripts on it
    // stays active.
    view.SetActive(false);

    parts.offer = &offer;
    parts.view = &view;
    parts.take = &take;
    return parts;
}

// The power booster is wired to the movement and the size booster to the drawing. Both are kept as
// pointers, so the vehicle's components must live as long as the boosters are used.
BoosterPanelPrefab::Boosters BoosterPanelPrefab::BuildBoosters(Scene& scene, PlayerMove& move, PlayerDrawing& drawing) {
    SceneObject& object = scene.CreateObject("Boosters");
    Boosters boosters;
    boosters.power = &object.Add<KnifePowerBooster>();
    boosters.power->_playerMove = &move;
    boosters.size = &object.Add<KnifeSizeBooster>();
    boosters.size->_playerDrawing = &drawing;
    return boosters;
}
