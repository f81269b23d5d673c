// The level selector: its entries (UILevelInfo), the entry list (UILevelSelectorLevels) and the panel
// (UILevelSelectorView).
#include "levels/LevelInfo.h"
#include "levels/LevelsManager.h"
#include "levels/MapZone.h"
#include "platform/GrayscaleEffect.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "support/ViewRig.h"
#include "ui/UILevelInfo.h"
#include "ui/UILevelSelectorLevels.h"
#include "ui/UILevelSelectorView.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// One entry with its pictures, marks, lock and three star marks (hidden), all under `root`.
struct Entry {
    // Refers to a component owned by the scene, so an Entry can be moved inside a vector without
    // disturbing the objects, but must not be used after the scene is gone.
    UILevelInfo& info;

    Entry(Scene& scene, SceneObject& root) : info(root.Add<UILevelInfo>()) {
        info._lvlImage = &scene.CreateObject("Picture", &root).Add<GrayscaleEffect>();
        info._starsHolderImage = &scene.CreateObject("Star holder", &root).Add<GrayscaleEffect>();
        info._smileObject = &scene.CreateObject("Smile", &root);
        info._sailButton = &scene.CreateObject("Sail", &root);
        info._block = &scene.CreateObject("Lock", &root);
        for (int i = 0; i < 3; ++i) {
            info._stars.push_back(&scene.CreateObject("Star", &root));
            info._stars.back()->SetActive(false); // earned stars are switched on
        }
    }

    // Both pictures must agree. Ungreyed is not the opposite of this: with one picture grey and
    // the other not, both functions return false and either expectation fails.
    bool Greyed() const { return info._lvlImage->IsEnabled() && info._starsHolderImage->IsEnabled(); }
    bool Ungreyed() const { return !info._lvlImage->IsEnabled() && !info._starsHolderImage->IsEnabled(); }
    int StarsShown() const {
        int shown = 0;
        for (const SceneObject* star : info._stars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // What an entry showed before a refresh: smile and sail both on, the first star shown.
    void ShowEverything() {
        info._smileObject->SetActive(true);
        info._sailButton->SetActive(true);
        // Leaves exactly one star on, which is the count the locked cases expect to find
        // unchanged.
        for (size_t i = 0; i < info._stars.size(); ++i) info._stars[i]->SetActive(i == 0);
    }
};

// The static event keeps this object's address, so it must stay in place until its destructor has
// unsubscribed it.
struct SelectedIndices {
    std::vector<int> indices;
    SelectedIndices() { UILevelInfo::OnLevelSelected.Subscribe<&SelectedIndices::On>(this); }
    ~SelectedIndices() { UILevelInfo::OnLevelSelected.Unsubscribe<&SelectedIndices::On>(this); }
    void On(int index) { indices.push_back(index); }
};

} // namespace

TEST(UILevelSelectorTest, AnEntryShowsLockSmileSailAndStarsByItsRecord) {
    // An open record shows the smile on the level the player is on and the sail button on others.
    // The stars shown are limited by the marks there are, so 7 earned stars light 3.
    const struct {
        const char* name;
        LevelInfo record;
        bool smile, sail;
        int stars;
    } cases[] = {
        // Locked: the lock and grey pictures, the rest as it was, whatever the record says.
        {"locked", {false, false, 0}, true, true, 1},
        {"locked, selected, with stars", {false, true, 3}, true, true, 1},
        {"the level the player is on", {true, true, 2}, true, false, 2},
        {"another open level", {true, false, 0}, false, true, 1},
        {"more stars than marks", {true, false, 7}, false, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Entry entry(scene, scene.CreateObject("Entry"));
        scene.Wake();
        // Starts from smile and sail both on, a mix that neither open case expects, so the refresh
        // has to switch one of them off.
        entry.ShowEverything();
        entry.info._block->SetActive(c.record.isUnlocked); // the opposite of what the record asks
        entry.info.UpdateView(c.record);

        EXPECT_EQ(entry.info._block->ActiveSelf(), !c.record.isUnlocked);
        EXPECT_TRUE(c.record.isUnlocked ? entry.Ungreyed() : entry.Greyed());
        EXPECT_EQ(entry.info._smileObject->ActiveSelf(), c.smile);
        EXPECT_EQ(entry.info._sailButton->ActiveSelf(), c.sail);
        EXPECT_EQ(entry.StarsShown(), c.stars);
    }
}

TEST(UILevelSelectorTest, AStarOnceShownStaysShown) {
    Scene scene;
    Entry entry(scene, scene.CreateObject("Entry"));
    scene.Wake();
    entry.info.UpdateView({true, false, 2});
    // The second record has fewer stars. UpdateView switches on the first star again but does not
    // switch off the second, so the count stays at 2.
    entry.info.UpdateView({true, false, 1});
    EXPECT_EQ(entry.StarsShown(), 2);
    EXPECT_TRUE(entry.info._stars[1]->ActiveSelf());
}

TEST(UILevelSelectorTest, TheListNumbersItsEntriesWhenEnabledAndShowsEachRecordOnItsEntry) {
    Scene scene;
    SceneObject& panel = scene.CreateObject("Level selector");
    std::vector<Entry> entries;
    entries.reserve(3);
    for (int i = 0; i < 3; ++i) entries.emplace_back(scene, scene.CreateObject("Entry", &panel));
    // Gives all entries the same wrong number, so the 0, 1 and 2 found after Wake must come from
    // the list, which numbers them by their place in _levels.
    for (Entry& entry : entries) entry.info.SetLvlIndex(7);
    UILevelSelectorLevels& list = panel.Add<UILevelSelectorLevels>();
    for (Entry& entry : entries) list._levels.push_back(&entry.info);
    scene.Wake();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[static_cast<size_t>(i)].info.LvlIndex(), i);

    SelectedIndices selected;
    // The pick announces the number the list gave the entry, which is how a listener knows the
    // level.
    entries[2].info.SelectLevel();
    EXPECT_EQ(selected.indices, std::vector<int>{2});

    // The map is keyed by entry number. The three records differ, so one shown on the wrong entry
    // would fail a check below.
    LevelsManager::OnLevelsSetuped.Raise(
        {{0, {true, false, 3}}, {1, {true, true, 1}}, {2, {false, false, 0}}});
    EXPECT_EQ(entries[0].StarsShown(), 3);
    EXPECT_TRUE(entries[0].info._sailButton->ActiveSelf());
    EXPECT_TRUE(entries[1].info._smileObject->ActiveSelf());
    EXPECT_TRUE(entries[2].info._block->ActiveSelf());

    list.SetEnabled(false); // a disabled list misses the refresh
    LevelsManager::OnLevelsSetuped.Raise(
        {{0, {false, false, 0}}, {1, {true, true, 1}}, {2, {false, false, 0}}});
    // The missed refresh would have locked entry 0, so a lock that is still off shows that nothing
    // arrived.
    EXPECT_FALSE(entries[0].info._block->ActiveSelf());
}

namespace {

// Records each close notice, and whether the panel had begun to hide by then.
struct ClosedLog {
    // Held by reference, so the log has to be declared after the panel it watches and is then
    // destroyed before it.
    const ViewRig<UILevelSelectorView>& panel;
    std::vector<std::string> log;
    explicit ClosedLog(const ViewRig<UILevelSelectorView>& p) : panel(p) {
        UILevelSelectorView::OnLevelSelectorDisabled.Subscribe<&ClosedLog::On>(this);
    }
    ~ClosedLog() { UILevelSelectorView::OnLevelSelectorDisabled.Unsubscribe<&ClosedLog::On>(this); }
    // The state is read inside the callback, which fixes the order: plain "closed" means the
    // notice came before the view was switched off or the trigger set.
    void On() { log.push_back(Hiding() ? "closed after the hide began" : "closed"); }
    bool Hiding() const {
        // Without an animator hiding shows as a view that is off; with one the view stays on for a
        // while and the "Hide" trigger is the first sign.
        return !panel.view.ActiveSelf() || (panel.animator && panel.animator->IsTriggerSet("Hide"));
    }
};

} // namespace

TEST(UILevelSelectorTest, APickClosesThePanelQuietlyAndTheCloseControlAnnouncesBeforeHiding) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "with a hide animation" : "without an animator");
        ViewRig<UILevelSelectorView> p(animated, false);
        Entry entry(p.scene, p.scene.CreateObject("Entry", &p.view));
        // Woken by hand, once the entry is in place under the view.
        p.scene.Wake();
        ClosedLog closed(p);

        MapZone::OnMapZoneEntered.Raise();
        ASSERT_TRUE(p.panel.IsOpen());
        // The panel hears the pick through the static OnLevelSelected event and starts to hide
        // without raising its close notice.
        entry.info.SelectLevel();
        EXPECT_TRUE(closed.log.empty()) << "a pick gives no control back";
        EXPECT_TRUE(closed.Hiding());

        if (animated) { // let the hide play out
            p.scene.Step(0.1f);
            p.scene.Step(0.6f);
        }
        // The panel has to be fully closed before it is opened again, or the second opening would
        // prove nothing.
        ASSERT_FALSE(p.panel.IsOpen());
        MapZone::OnMapZoneEntered.Raise();
        ASSERT_TRUE(p.panel.IsOpen());
        // Closing through DisableView raises the notice first and then starts the hide, hence the
        // plain "closed" in the log and Hiding() true afterwards.
        p.panel.DisableView();
        EXPECT_EQ(closed.log, std::vector<std::string>{"closed"});
        EXPECT_TRUE(closed.Hiding());

        p.panel.SetEnabled(false); // no longer listening
        entry.info.SelectLevel();
        MapZone::OnMapZoneEntered.Raise();
        // Neither the pick nor the map zone may add a notice, so the single entry from DisableView
        // remains.
        EXPECT_EQ(closed.log.size(), 1u);
        // With an animator the hide begun above has not played out, since no frame has passed, so
        // an open panel would say nothing about the map zone.
        if (!animated) {
            EXPECT_FALSE(p.panel.IsOpen()) << "the map zone no longer opens it";
        }
    }
}
