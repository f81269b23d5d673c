// The test executable's main: GoogleTest plus the project's after-each-test checks.
#include <gtest/gtest.h>

#include "foundation/GameEventRegistry.h"
#include "platform/Runtime.h"

namespace {

// Class-wide event lists outlive every test, so a subscriber a test leaves behind is a dangling target in
// the next one. Fails the test that left it, naming the event, and empties the list so the leak is
// reported once and does not spread.
class GameEventLeakCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const char* name : GameEventRegistry::ClearNonEmpty()) {
            ADD_FAILURE() << "the test left a subscriber on " << name;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Runtime::SetRethrowExceptions(true); // a test fails on any exception a callback or routine lets out
    testing::UnitTest::GetInstance()->listeners().Append(new GameEventLeakCheck);
    return RUN_ALL_TESTS();
}
