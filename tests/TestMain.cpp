// The test executable's main: GoogleTest plus the project's after-each-test checks.
#include <gtest/gtest.h>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Runtime::SetRethrowExceptions(true); // a test fails on any exception a callback or routine lets out
    return RUN_ALL_TESTS();
}
