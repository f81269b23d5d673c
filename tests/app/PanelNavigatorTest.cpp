// The keyboard's highlight over the open panel: which buttons it reaches, how it moves, what it presses.
#include "app/PanelNavigator.h"

#include "platform/Runtime.h"
#include "platform/Widgets.h"
#include "ui/UIBaseView.h"

#include "game/FieldContentLoader.h"
#include "game/SceneBuilder.h"
#include "mower/PlayerMove.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeZone.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

using Direction = PanelNavigator::Direction;

// The empty overrides leave showing and hiding entirely to the SetActive calls of the tests.
class TestView : public UIBaseView {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

// Panels on the reference canvas (the navigator's default), so reference pixels are screen pixels. Every
// button counts its clicks.
struct Board {
    Scene scene;
    PanelNavigator navigator;
    // Keyed by address; operator[] gives 0 for a button that was never clicked, so tests can read
    // any button without registering it first.
    std::map<const Button*, int> clicks;

    // A holder that stays active carries the view component; the returned view is what shows and hides. A
    // panel takes the keyboard only with a close control: `closable` gives it one that cannot be pressed, out
    // of the way of the buttons a test adds.
    SceneObject& AddPanel(bool closable = true) {
        SceneObject& holder = scene.CreateObject("Holder");
        SceneObject& view = scene.CreateObject("View", &holder);
        holder.Add<TestView>()._view = &view;
        if (closable) {
            Button& close = scene.CreateObject("Close", &view).Add<Button>();
            close.Place({0, 0}, {1040, 1880}, {40, 40});
            close.interactable = false;
            close.Object().SetTag(PanelNavigator::kCloseTag);
        }
        return view;
    }
    Button& AddButton(SceneObject& view, Vector2 centre, bool interactable = true) {
        Button& button = scene.CreateObject("Button", &view).Add<Button>();
        button.Place({0, 0}, centre, {120, 80});
        button.interactable = interactable;
        // The listener holds `this` and a reference to the button, so the Board must stay where it
        // was built and the button must live as long as clicks can come.
        button.AddListener([this, &button] { ++clicks[&button]; });
        return button;
    }
    // Unlike the close control AddPanel makes, this one can be pressed and counts its clicks. On a
    // closable panel both carry the close tag, so the navigator has to get past the unusable one,
    // which was created earlier.
    Button& AddClose(SceneObject& view) {
        Button& close = AddButton(view, {1000, 80});
        close.Object().SetTag(PanelNavigator::kCloseTag);
        return close;
    }
    // Runs all moves with no Update between them, so they work on what the last Update found.
    void Move(std::initializer_list<Direction> moves) {
        for (Direction d : moves) navigator.Move(d);
    }
};

// The first move only picks the starting button, whatever its direction, so each list of moves
// spends its first entry on that. "right, down, left" thus goes 0, 1, 3, 2 through the grid.
// Moving down leads from y 300 to y 500, so y grows downwards here.
TEST(PanelNavigatorTest, FirstMoveHighlightsTheFirstButtonAndLaterOnesGoToTheNeighbourThatWay) {
    const std::vector<Vector2> grid{{200, 300}, {500, 300}, {200, 500}, {500, 500}};
    struct Case {
        const char* what;
        std::vector<Vector2> centres; // creation order
        std::vector<Direction> moves;
        // Index into `centres`. In the cone case the other button lies 200 to the right but 400
        // up, too steep for Right. In the last case button 1 is about 233 away but 120 off the
        // line, and button 2 wins at 260 because it is exactly level.
        size_t expected;
    } cases[] = {
        {"first press: the first created", grid, {Direction::Down}, 0},
        {"first press, whatever lies top-left", {{500, 500}, {100, 100}}, {Direction::Up}, 0},
        {"right", grid, {Direction::Right, Direction::Right}, 1},
        {"down", grid, {Direction::Right, Direction::Down}, 2},
        {"right, down, left",
         grid,
         {Direction::Right, Direction::Right, Direction::Down, Direction::Left},
         2},
        {"up from the bottom row", grid, {Direction::Right, Direction::Down, Direction::Up}, 0},
        {"nothing that way: stays", grid, {Direction::Right, Direction::Left}, 0},
        {"outside the cone: stays", {{100, 500}, {300, 100}}, {Direction::Right, Direction::Right}, 0},
        {"in line beats nearer but off to the side",
         {{100, 500}, {300, 380}, {360, 500}},
         {Direction::Right, Direction::Right},
         2},
    };
    for (const Case& c : cases) {
        // A new board for each case, so that no highlight carries over and the first move is a
        // first move again.
        Board b;
        SceneObject& view = b.AddPanel();
        std::vector<Button*> buttons;
        for (Vector2 centre : c.centres) buttons.push_back(&b.AddButton(view, centre));
        b.scene.Wake();
        // Move takes no scene, so the navigator must have been shown the finished one through
        // Update beforehand.
        b.navigator.Update(b.scene);
        for (Direction d : c.moves) b.navigator.Move(d);
        EXPECT_EQ(b.navigator.Highlighted(), buttons[c.expected]) << c.what;
    }
}

TEST(PanelNavigatorTest, EnterClicksOnlyTheHighlightedButton) {
    Board b;
    SceneObject& view = b.AddPanel();
    Button& first = b.AddButton(view, {200, 300});
    Button& second = b.AddButton(view, {500, 300});
    b.scene.Wake();
    b.navigator.Update(b.scene);
    EXPECT_FALSE(b.navigator.Press()) << "nothing highlighted yet";

    // The first Right highlights `first`, the second goes on to `second`.
    b.Move({Direction::Right, Direction::Right});
    EXPECT_TRUE(b.navigator.Press());
    EXPECT_EQ(b.clicks[&second], 1);
    EXPECT_EQ(b.clicks[&first], 0);
}

// One row from left to right: 100 and 500 are not interactable and 600 is inactive. The first move
// therefore lands on 300 although 100 was created earlier, and the next one passes over two
// buttons to reach 700.
TEST(PanelNavigatorTest, ButtonsThatCannotBePressedAreSkipped) {
    Board b;
    SceneObject& view = b.AddPanel();
    b.AddButton(view, {100, 300}, false);
    Button& reachable = b.AddButton(view, {300, 300});
    b.AddButton(view, {500, 300}, false);
    Button& hidden = b.AddButton(view, {600, 300});
    Button& beyond = b.AddButton(view, {700, 300});
    hidden.Object().SetActive(false);
    b.scene.Wake();
    b.navigator.Update(b.scene);

    b.Move({Direction::Right});
    EXPECT_EQ(b.navigator.Highlighted(), &reachable) << "the first that can be pressed";
    b.Move({Direction::Right});
    EXPECT_EQ(b.navigator.Highlighted(), &beyond);
}

TEST(PanelNavigatorTest, EscapeClicksTheCloseButtonAndNothingWithoutAnOpenPanel) {
    Board b;
    SceneObject& view = b.AddPanel();
    b.AddButton(view, {200, 300});
    Button& close = b.AddClose(view);
    // Added beside the counting listener, so one click both counts and hides the view.
    close.AddListener([&view] { view.SetActive(false); });
    b.scene.Wake();
    b.navigator.Update(b.scene);

    EXPECT_TRUE(b.navigator.Close());
    EXPECT_EQ(b.clicks[&close], 1);
    // The click hid the view after the last Update; this one lets the navigator notice that the
    // panel is gone.
    b.navigator.Update(b.scene);
    EXPECT_FALSE(b.navigator.HasOpenPanel());
    EXPECT_FALSE(b.navigator.Close()) << "no panel: Escape keeps its own meaning";
    EXPECT_EQ(b.clicks[&close], 1);
}

// Escape must not quit the game then: the window asks HasOpenPanel before it does.
TEST(PanelNavigatorTest, APanelWithoutAUsableCloseButtonStillCountsAsOpen) {
    Board b;
    SceneObject& view = b.AddPanel();
    b.AddButton(view, {200, 300});
    // Now neither close control of the panel can be pressed, so Close has nothing to click and
    // returns false, yet the tagged controls still mark the view as a panel.
    b.AddClose(view).interactable = false;
    b.scene.Wake();
    b.navigator.Update(b.scene);

    EXPECT_FALSE(b.navigator.Close());
    EXPECT_TRUE(b.navigator.HasOpenPanel());
}

// The HUD's level progress and the booster offer are views shown while the player drives: without a close
// control they leave the keys to the steering.
TEST(PanelNavigatorTest, AViewWithoutACloseControlDoesNotTakeTheKeyboard) {
    Board b;
    SceneObject& view = b.AddPanel(false);
    b.AddButton(view, {300, 300});
    b.navigator.Update(b.scene);
    EXPECT_FALSE(b.navigator.HasOpenPanel());
    // With no panel open a move has nothing to act on, and the highlight stays null even though
    // the view has a pressable button.
    b.Move({Direction::Right});
    EXPECT_EQ(b.navigator.Highlighted(), nullptr);
}

TEST(PanelNavigatorTest, TheLastCreatedOpenPanelIsOnTop) {
    Board b;
    SceneObject& below = b.AddPanel();
    Button& belowFirst = b.AddButton(below, {200, 300});
    Button& belowClose = b.AddClose(below);
    SceneObject& above = b.AddPanel();
    Button& aboveFirst = b.AddButton(above, {200, 900});
    Button& aboveClose = b.AddClose(above);
    b.scene.Wake();
    b.navigator.Update(b.scene);

    b.Move({Direction::Up});
    EXPECT_EQ(b.navigator.Highlighted(), &aboveFirst);
    // From (200, 900) the button at (200, 300) is straight up but belongs to the covered panel.
    // The move goes to the close button at (1000, 80) instead, 800 to the side and 820 up.
    b.Move({Direction::Up});
    EXPECT_EQ(b.navigator.Highlighted(), &aboveClose) << "the button straight above is on the panel below";
    EXPECT_TRUE(b.navigator.Close());
    EXPECT_EQ(b.clicks[&aboveClose], 1);
    EXPECT_EQ(b.clicks[&belowClose], 0);

    // Hiding the top panel hands the keyboard to the one below. The highlight is dropped, not
    // carried over, so the next move starts at that panel's first pressable button.
    above.SetActive(false);
    b.navigator.Update(b.scene);
    EXPECT_EQ(b.navigator.Highlighted(), nullptr);
    b.Move({Direction::Down});
    EXPECT_EQ(b.navigator.Highlighted(), &belowFirst);
}

TEST(PanelNavigatorTest, TheHighlightIsForgottenWhenItsPanelOrButtonGoes) {
    Board b;
    SceneObject& view = b.AddPanel();
    Button& first = b.AddButton(view, {200, 300});
    Button& second = b.AddButton(view, {500, 300});
    b.scene.Wake();
    struct Loss {
        const char* what;
        // Takes the thing away when `lost` is true and gives it back when false, so one board
        // serves all the rows.
        void (*take)(SceneObject& view, Button& button, bool lost);
    } losses[] = {
        {"the panel hides", [](SceneObject& v, Button&, bool lost) { v.SetActive(!lost); }},
        {"the button hides",
         [](SceneObject&, Button& button, bool lost) { button.Object().SetActive(!lost); }},
        {"the button stops being interactable",
         [](SceneObject&, Button& button, bool lost) { button.interactable = !lost; }},
    };
    for (const Loss& loss : losses) {
        b.navigator.Update(b.scene);
        // On the first pass these go to `first` and then `second`. Later passes begin with `first`
        // still highlighted, so the first Right already reaches `second` and the other finds
        // nothing further right and stays.
        b.Move({Direction::Right, Direction::Right});
        ASSERT_EQ(b.navigator.Highlighted(), &second) << loss.what;
        loss.take(view, second, true);
        b.navigator.Update(b.scene);
        EXPECT_EQ(b.navigator.Highlighted(), nullptr) << loss.what;
        // Giving the button or panel back must not revive the old highlight: the Update during the
        // loss forgot it, so the next Right lands on `first`, not `second`.
        loss.take(view, second, false);
        b.navigator.Update(b.scene);
        b.Move({Direction::Right});
        EXPECT_EQ(b.navigator.Highlighted(), &first) << loss.what << ": starts again at the first";
    }
}

} // namespace

// On the shipped scene the keys steer while the player drives (the HUD's level progress is shown) and move
// the highlight once the upgrade panel is open.
TEST(PanelNavigatorTest, OnTheGameSceneOnlyTheRealPanelsTakeTheKeyboard) {
    TempDir data;
    const std::string previous = Files::PersistentDataPath();
    // Points the game's data path at a temporary folder before the scene is built, so the test
    // neither reads nor changes existing progress; the old path is put back at the end.
    Files::SetPersistentDataPath(data.Path());
    std::unique_ptr<FieldContentPack> content =
        FieldContentLoader::Load(MOWFIELD_SOURCE_CONTENT_DIR, MOWFIELD_PICTURES_DIR);
    {
        // The scene lives in an inner block so that it is destroyed before the flush and the path
        // change below, while `content`, which the builder was given by reference, outlives it.
        Scene scene;
        SceneBuilder builder(scene, *content);
        builder.Build();
        // Waits until the player may steer, for at most 600 steps of 1/60 s, which is 10 seconds
        // of game time.
        for (int i = 0; i < 600 && !builder.Vehicle().move->IsInputEnabled(); ++i) scene.Step(1.0f / 60.0f);
        PanelNavigator navigator;
        navigator.Update(scene);
        EXPECT_FALSE(navigator.HasOpenPanel()) << "driving: the keys steer";
        // Stands in for the vehicle driving into the upgrade zone. No scene step follows before
        // the next Update, so the panel has to count as open as soon as Raise returns.
        UpgradeZone::OnUpgradeZoneEntered.Raise();
        navigator.Update(scene);
        EXPECT_TRUE(navigator.HasOpenPanel());
    }
    // Flushed before the path is restored, so that background writes are finished while the
    // temporary folder is still the data path.
    BackgroundWriter::Shared().Flush();
    Files::SetPersistentDataPath(previous);
}
