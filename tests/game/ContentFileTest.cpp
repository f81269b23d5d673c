/*
 * Checks how JSON content is read and how problems are reported. A file is parsed from text or
 * loaded from disk under a display name; nodes reached with [] and At know their path, such as
 * rows[0].speed, and the type and range are checked when a value is read. Failures arrive as
 * ContentError, which a helper turns into text for comparison.
 */
#include "game/ContentFile.h"

#include "game/ContentError.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Other exception types are not caught and so fail the calling test. The fallback text matches
// none of the expected messages.
std::string ContentErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no ContentError";
}

TEST(ContentFile, ReadsValuesAlongTheirPaths) {
    const ContentFile file = ContentFile::Parse(
        R"({"rows": [{"speed": 4.5, "count": 3, "on": true, "name": "meadow"}], "big": 4294967296})",
        "t.json");
    const ContentNode row = file.Root()["rows"].At(0);
    EXPECT_EQ(row.Path(), "rows[0]");
    EXPECT_EQ(row["speed"].Float(), 4.5f);
    EXPECT_EQ(row["count"].Float(), 3.0f); // a whole number is a number too
    // The limits are inclusive, so 3 passes with a maximum of 3.
    EXPECT_EQ(row["count"].Int(0, 3), 3);
    EXPECT_TRUE(row["on"].Bool());
    EXPECT_EQ(row["name"].String(), "meadow");
    EXPECT_TRUE(row.Has("name"));
    EXPECT_FALSE(row.Has("colour"));
    EXPECT_EQ(file.Root()["rows"].Size(), 1u);
}

TEST(ContentFile, EveryProblemNamesTheFileAndTheField) {
    // Parsing accepts this text, since it is valid JSON; the values fail only when read. 1e300
    // fits a double but not a float. 18446744073709551615 is 2^64 - 1, which would turn into -1 if
    // reinterpreted as a signed 64-bit number and then pass the int range check.
    const ContentFile file = ContentFile::Parse(
        R"({"rows": [{"speed": "fast", "count": 2.5, "level": 31, "huge": 1e300, "neg": -1, "u": 18446744073709551615}],
            "flag": 1, "name": 7})",
        "content/t.json");
    const ContentNode root = file.Root();
    const ContentNode row = root["rows"].At(0);
    struct Case {
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {[&] { row["speed"].Float(); }, "content/t.json: rows[0].speed: expected a number"},
        {[&] { row["count"].Int(); }, "content/t.json: rows[0].count: expected a whole number"},
        {[&] { row["level"].Int(0, 30); },
         "content/t.json: rows[0].level: expected a whole number from 0 to 30"},
        {[&] { row["neg"].Int(0); }, "content/t.json: rows[0].neg: expected a whole number of at least 0"},
        {[&] { row["u"].Int(); },
         "content/t.json: rows[0].u: expected a whole number from -2147483648 to 2147483647"},
        {[&] { row["neg"].Float(0.0f); }, "content/t.json: rows[0].neg: expected a number of at least 0.0"},
        {[&] { row["huge"].Float(); },
         "content/t.json: rows[0].huge: expected a number within the range of a float"},
        {[&] { row["missing"]; }, "content/t.json: rows[0].missing: missing"},
        {[&] { root["rows"].At(1); }, "content/t.json: rows[1]: missing"},
        {[&] { root["flag"].Bool(); }, "content/t.json: flag: expected true or false"},
        {[&] { root["name"].String(); }, "content/t.json: name: expected a string"},
        {[&] { root["name"].Size(); }, "content/t.json: name: expected an array"},
        {[&] { root["name"]["x"]; }, "content/t.json: name: expected an object with the field \"x\""},
        {[&] { root.At(0); }, "content/t.json: expected an array"},
    };
    // The whole message is compared. For the root itself the path is empty, so only the file name
    // comes before the problem.
    for (const Case& c : cases) EXPECT_EQ(ContentErrorOf(c.read), c.message);
}

TEST(ContentFile, RefusesUnreadableFilesAndTextThatIsNotJson) {
    TempDir dir;
    const std::string missing = dir.Path() + "/absent.json";
    EXPECT_EQ(ContentErrorOf([&] { ContentFile::Load(missing, "content/absent.json"); }),
              "content/absent.json: cannot be read (looked for " + missing + ")");
    // rfind with position 0 tests for a prefix, so the rest of the JSON parser's own message is
    // not pinned down.
    EXPECT_EQ(ContentErrorOf([] {
                  ContentFile::Parse("{\"rows\": [1, 2", "content/t.json");
              }).rfind("content/t.json: not valid JSON: parse error at line 1", 0),
              0u);
}

TEST(ContentFile, NodesKeepTheirDocumentAlive) {
    // The ContentFile and its root node are temporaries that are gone after this statement, so the
    // remaining node has to keep the parsed document alive for the read below.
    ContentNode speed = ContentFile::Parse(R"({"speed": 6})", "t.json").Root()["speed"];
    EXPECT_EQ(speed.Int(), 6);
}

} // namespace
