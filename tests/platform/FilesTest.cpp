/*
 * Checks that a write without a folder sync swaps in the new content whole or leaves the old file
 * alone, and that syncing a folder fails for a path that is missing or is a plain file. Each test
 * gets its own TempDir and reads results back through Files. Errors must name the path that
 * failed.
 */
#include "platform/Files.h"

#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(FilesTest, WriteWithoutFolderSyncReplacesTheFileWhole) {
    TempDir dir;
    std::string path = dir.File("mask.png");
    ASSERT_TRUE(Files::WriteAllBytes(path, Bytes{1, 2, 3}));

    std::string error;
    // Two bytes replace three, so a leftover tail would show in the read below.
    EXPECT_TRUE(Files::WriteAllBytesWithoutFolderSync(path, Bytes{4, 5}, &error)) << error;
    EXPECT_EQ(Files::ReadAllBytes(path), Bytes({4, 5}));
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(FilesTest, AFailedWriteWithoutFolderSyncKeepsThePreviousFile) {
    TempDir dir;
    std::string path = dir.File("mask.png");
    ASSERT_TRUE(Files::WriteAllBytes(path, Bytes{1, 2, 3}));
    // The directory occupies the name of the write's temporary file.
    std::filesystem::create_directory(path + ".tmp"); // fails even for root

    std::string error;
    EXPECT_FALSE(Files::WriteAllBytesWithoutFolderSync(path, Bytes{4, 5}, &error));
    EXPECT_NE(error.find(path + ".tmp"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAllBytes(path), Bytes({1, 2, 3}));
}

TEST(FilesTest, SyncFolderNeedsAFolder) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteAllBytes(dir.File("plain"), Bytes{1}));
    struct Case {
        std::string folder;
        bool ok;
    };
    for (const Case& c :
         {Case{dir.Path(), true}, Case{dir.File("missing"), false}, Case{dir.File("plain"), false}}) {
        std::string error;
        EXPECT_EQ(Files::SyncFolder(c.folder, &error), c.ok) << c.folder;
        if (!c.ok) {
            EXPECT_NE(error.find(c.folder), std::string::npos) << error;
        }
    }
}

} // namespace
