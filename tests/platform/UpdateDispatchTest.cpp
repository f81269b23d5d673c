/*
 * Checks that member functions registered with a scene's UpdateDispatch run once per step, after
 * trigger callbacks and before OnUpdate, and that hooks may come and go while a dispatch is
 * running. Ticker components register in OnEnable and unregister in OnDisable, and all write to
 * the fixture's one log, so the order of its entries is the order of the calls. Each test builds
 * its objects, wakes the scene so that the enabled ones register, then steps it and compares the
 * log.
 */
#include "platform/UpdateDispatch.h"

#include "platform/Physics.h"
#include "platform/Runtime.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Registers its Tick while enabled; Tick logs its name and runs an optional action.
class Ticker : public Component {
public:
    Ticker(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::function<void(Ticker&)> onTick;
    bool logUpdate = false;

    void OnEnable() override { UpdateDispatch::Of(Object().GetScene()).Register<&Ticker::Tick>(this); }
    void OnDisable() override { UpdateDispatch::Of(Object().GetScene()).Unregister<&Ticker::Tick>(this); }
    void OnUpdate() override {
        if (logUpdate) _log.push_back(_name + " update");
    }
    void OnTriggerEnter(Collider&) override { _log.push_back(_name + " trigger"); }
    void Tick() {
        _log.push_back(_name);
        if (onTick) onTick(*this);
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class UpdateDispatchTest : public ::testing::Test {
protected:
    Ticker& Make(const std::string& name) { return scene.CreateObject(name).Add<Ticker>(log, name); }

    Scene scene;
    std::vector<std::string> log;
};

TEST_F(UpdateDispatchTest, HooksRunOncePerFrameInRegistrationOrderAfterPhysicsBeforeUpdates) {
    Ticker& a = Make("A");
    a.Object().Add<PhysicsBody>();
    a.Object().Add<SphereCollider>();
    a.logUpdate = true;
    SceneObject& zone = scene.CreateObject("Zone");
    zone.Add<BoxCollider>().isTrigger = true;
    Make("B");
    scene.Wake();
    UpdateDispatch::Of(scene).Register<&Ticker::Tick>(&a); // already registered: no second call
    scene.Step(0.02f);
    scene.Step(0.02f);
    // Both steps are in this one list. The trigger entry appears only in the first, because A's
    // body stays inside the zone, so the second frame begins with the hooks.
    EXPECT_EQ(log, (std::vector<std::string>{"A trigger", "A", "B", "A update", "A", "B", "A update"}));
}

TEST_F(UpdateDispatchTest, HooksMayUnregisterAndRegisterWhileTheDispatchRuns) {
    Ticker& a = Make("A");
    Ticker& b = Make("B");
    Ticker& c = Make("C");
    Ticker& late = Make("Late");
    late.SetEnabled(false);
    scene.Wake();
    a.onTick = [&](Ticker&) {
        c.SetEnabled(false);   // later in this dispatch: skipped at once
        late.SetEnabled(true); // registered now: first called next frame
        a.onTick = nullptr;
    };
    b.onTick = [](Ticker& self) { self.SetEnabled(false); }; // itself
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    log.clear();
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "Late"}));
    // A disabled C and B disabled itself, so A and Late are the two hooks left.
    EXPECT_EQ(UpdateDispatch::Of(scene).Count(), 2u);
}
} // namespace
