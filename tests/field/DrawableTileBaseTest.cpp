/*
 * Exercises a tile whose mask texture records which grass is cut: red 0 stands, anything else is
 * left alone. A picture prepares the mask, brush strokes whiten it through a virtual per-pixel
 * call, and the trailer-unloaded event saves it as a PNG that the next tile of the same name
 * restores. BrushProbe hooks that per-pixel call to log visits and cuts. The fixture sends the
 * data folder and the log to itself for each test, and saves finish on a background writer, so it
 * has to be flushed before files are inspected.
 */
#include "field/DrawableTileBase.h"

#include "economy/FactoryManager.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/ImageIO.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tiled::DrawableTileBase;
using Tiled::Vector3Int;
using Pixel = std::pair<int, int>;

// Records every pixel the brush visits, in order, and the ones it actually cut (red 0 before the call).
class BrushProbe : public DrawableTileBase {
public:
    std::vector<Pixel> visits;
    std::vector<Pixel> cuts;

    void SetColorToTextureInCoordinate(int x, int y, Color col) override {
        visits.emplace_back(x, y);
        // Read before the base call, because afterwards the old red value is gone.
        bool standing = _drawableTexture->Pixel(x, y)[0] == 0;
        DrawableTileBase::SetColorToTextureInCoordinate(x, y, col);
        if (standing && _drawableTexture->Pixel(x, y)[0] != 0) cuts.emplace_back(x, y);
    }
};

// A mask picture of width x height pixels, all standing grass (black) unless `paint` says otherwise.
Sprite Picture(std::string name, int width, int height, float worldWidth,
               const std::function<Color(int, int)>& paint = {}) {
    auto texture = std::make_shared<Texture>(width, height);
    if (paint)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture->SetPixel(x, y, paint(x, y));
    return Sprite(std::move(name), std::move(texture), worldWidth);
}

// Compares the raw storage, so a difference in any channel shows, alpha included.
std::vector<uint8_t> Bytes(const Texture& t) {
    return {t.Data(), t.Data() + t.ByteSize()};
}

std::set<Pixel> WhitePixels(const Texture& t) {
    std::set<Pixel> white;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.GetPixel(x, y) == Color::White()) white.emplace(x, y);
    return white;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator gives no particular order, so the names are sorted to compare them with
    // fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

class DrawableTileBaseTest : public testing::Test {
protected:
    void SetUp() override {
        _previousDataPath = Files::PersistentDataPath();
        Files::SetPersistentDataPath(_dir.Path());
        // The sink captures the fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view, std::string_view message) {
            _log.emplace_back(level, std::string(message));
        });
    }
    void TearDown() override {
        BackgroundWriter::Shared().Flush(); // nothing may land in the folder after it is gone
        Log::SetSink(std::move(_previousSink));
        Files::SetPersistentDataPath(_previousDataPath);
        // The scenes are locals of the test bodies and already gone here, so a remaining
        // subscriber would be one that a destroyed tile failed to remove.
        EXPECT_TRUE(FactoryManager::OnTrailerUnloaded.IsEmpty()) << "a tile left its subscription behind";
    }

    // A woken tile in `scene` prepared from `picture`.
    template <class T = BrushProbe> T& Tile(Scene& scene, const Sprite& picture) {
        // The object is created and woken before its texture is prepared. A scene can take several
        // tiles this way, as each call wakes the scene again.
        T& tile = scene.CreateObject(picture.Name()).Add<T>();
        scene.Wake();
        tile.PrepareTexture(picture);
        return tile;
    }

    // Raises the unload and waits until the saves are on disk.
    static void Unload() {
        // Raising the event queues the saves; without the flush a test could look at the folder
        // before the files are there.
        FactoryManager::OnTrailerUnloaded.Raise();
        BackgroundWriter::Shared().Flush();
    }

    int Logged(LogLevel level) const {
        return static_cast<int>(
            std::count_if(_log.begin(), _log.end(), [&](const auto& l) { return l.first == level; }));
    }

    TempDir _dir;
    std::vector<std::pair<LogLevel, std::string>> _log;

private:
    std::string _previousDataPath;
    Log::Sink _previousSink;
};

TEST_F(DrawableTileBaseTest, SmallBrushesVisitInTheirExactOrder) {
    // Each offset (i, j) is stamped in four mirrored places, in the order (+, +), (-, +), (+, -),
    // (-, -). Offsets on an axis therefore visit the same pixel twice and the centre four times.
    // For r = 1 that makes 12 visits but 5 cuts, since a repeat finds the red already set. A
    // negative radius visits nothing.
    struct Case {
        int r;
        std::vector<Pixel> visits;
        std::vector<Pixel> cuts;
    } cases[] = {
        // clang-format off
        {0, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, {{5, 5}}},
        {1, {{5, 5}, {5, 5}, {5, 5}, {5, 5},  // i = 0, j = 0: all four land on the centre
             {5, 6}, {5, 6}, {5, 4}, {5, 4},  // i = 0, j = 1
             {6, 5}, {4, 5}, {6, 5}, {4, 5}}, // i = 1, j = 0 (n = 0)
            {{5, 5}, {5, 6}, {5, 4}, {6, 5}, {4, 5}}},
        {-1, {}, {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        Scene scene;
        BrushProbe& tile = Tile(scene, Picture("order", 11, 11, 1));
        tile.Circle(5, 5, c.r, Color::White());
        EXPECT_EQ(tile.visits, c.visits) << "r = " << c.r;
        EXPECT_EQ(tile.cuts, c.cuts) << "r = " << c.r;
    }
}

TEST_F(DrawableTileBaseTest, EveryRadiusCutsExactlyTheDiscOnceCentreFirst) {
    // With the centre at 50 the largest disc covers 10 to 90 of the 101 pixels, so clamping at the
    // border never plays a part.
    for (int r = 0; r <= 40; ++r) {
        Scene scene;
        BrushProbe& tile = Tile(scene, Picture("disc", 101, 101, 1));
        tile.Circle(50, 50, r, Color::White());

        std::set<Pixel> disc; // the plain reference: every (a, b) with a^2 + b^2 <= r^2
        for (int a = -r; a <= r; ++a)
            for (int b = -r; b <= r; ++b)
                if (a * a + b * b <= r * r) disc.emplace(50 + a, 50 + b);
        EXPECT_EQ(WhitePixels(*tile.DrawableTexture()), disc) << "r = " << r;
        // Comparing sets would hide a pixel that was cut twice; comparing the counts does not.
        EXPECT_EQ(tile.cuts.size(), disc.size()) << "each pixel is cut once, r = " << r;
        ASSERT_FALSE(tile.cuts.empty());
        EXPECT_EQ(tile.cuts.front(), Pixel(50, 50)) << "the centre comes first";
    }
}

TEST_F(DrawableTileBaseTest, CutOrNonGrassPixelsAreNeverWritten) {
    Scene scene;
    // A stripe of non-grass (red 10) through the middle column.
    BrushProbe& tile = Tile(scene, Picture("stripe", 9, 9, 1, [](int x, int) {
                                return x == 4 ? Color::FromBytes(10, 20, 30) : Color::Black();
                            }));
    tile.Circle(4, 4, 2, Color::White());
    // A disc of radius 2 has columns of 1, 3, 5, 3 and 1 pixels, 13 in all, and the middle column
    // of 5 lies on the stripe. The stripe's red of 10 is not 0, so 8 pixels are cut.
    EXPECT_EQ(tile.cuts.size(), 13u - 5u) << "the five stripe pixels of the disc are not grass";
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(tile.DrawableTexture()->GetPixel(4, y), Color::FromBytes(10, 20, 30)) << y;

    std::vector<uint8_t> after = Bytes(*tile.DrawableTexture());
    tile.cuts.clear();
    tile.Circle(4, 4, 2, Color::White());
    // Another colour over the same disc must not repaint it either: cut pixels are white, with red
    // no longer 0.
    tile.Circle(4, 4, 2, Color(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(tile.cuts.empty()) << "a second stamp on the same spot cuts nothing";
    EXPECT_EQ(Bytes(*tile.DrawableTexture()), after);
}

TEST_F(DrawableTileBaseTest, ABrushOverhangingTheBorderCutsTheBorderPixelsOnce) {
    Scene scene;
    BrushProbe& tile = Tile(scene, Picture("border", 8, 8, 1));
    // Centre three pixels off the left edge: the part inside reaches (0, 1..5) and (1, 3); everything
    // further left clamps onto column 0, over all its rows, and nothing wraps to the right edge.
    tile.Circle(-3, 3, 4, Color::White());
    std::set<Pixel> expected{{1, 3}};
    // The brush column at x = -3 spans rows -1 to 7, which clamp to 0 to 7, so all eight rows of
    // column 0 are hit.
    for (int y = 0; y < 8; ++y) expected.emplace(0, y);
    EXPECT_EQ(WhitePixels(*tile.DrawableTexture()), expected);
    EXPECT_EQ(tile.cuts.size(), expected.size()) << "each border pixel cut once, however often visited";
    // Nine pixels are cut by more than 36 visits, so the single cuts come from the red check and
    // not from a lack of repeats.
    EXPECT_GT(tile.visits.size(), 4 * expected.size());
}

TEST_F(DrawableTileBaseTest, WorldAndPixelCoordinatesFollowTheTileNode) {
    Scene scene;
    BrushProbe& tile = scene.CreateObject("Tile").Add<BrushProbe>();
    Transform& node = tile.GetTransform();
    // Position, rotation and scale all differ from the identity, so a conversion that skipped one
    // of them would give wrong pixels.
    node.SetPosition({10, 1, 20});
    node.SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    node.SetLocalScale({2, 2, 2});
    scene.Wake();
    EXPECT_EQ(tile.WorldToPixelCoordinates({10, 1, 20}), (Vector3Int{0, 0, 0})) << "unprepared";
    tile.PrepareTexture(Picture("mapped", 8, 8, 4)); // side 4 local units, 2 per pixel... 0.5 units a pixel
    EXPECT_EQ(tile.BoundsSize(), 4.0f);

    // The pixel is floor((local + 2) / 0.5) on x and z, with the height ignored and nothing
    // clamped. For -2.01 that is floor(-0.02) = -1, where truncation would give 0, and for -30.1
    // it is floor(-56.2) = -57. Local 2.01 gives 8, one past the last pixel.
    struct Case {
        Vector3 local;
        Vector3Int pixel;
    } cases[] = {
        {{0.01f, 0, 0.01f}, {4, 0, 4}},  {{-1.99f, 0, -1.99f}, {0, 0, 0}},
        {{1.99f, 0, 1.99f}, {7, 0, 7}},  {{2.01f, 0, -2.01f}, {8, 0, -1}},
        {{-0.26f, 5, 0.24f}, {3, 0, 4}}, {{-30.1f, 0, 100.1f}, {-57, 0, 204}},
    };
    for (const Case& c : cases) {
        Vector3 world = node.TransformPoint(c.local);
        EXPECT_EQ(tile.WorldToPixelCoordinates(world), c.pixel) << c.local.x << "," << c.local.z;
    }
    for (auto [x, y] : {Pixel{0, 0}, Pixel{3, 5}, Pixel{7, 7}, Pixel{-2, 9}}) {
        Vector3 corner = node.InverseTransformPoint(tile.PixelCoordinatesToWorld(x, y));
        // A pixel maps back to its lower corner, so pixel (0, 0) starts at local (-2, 0, -2), half
        // a side from the node.
        EXPECT_EQ(corner, Vector3(0.5f * x - 2, 0, 0.5f * y - 2)) << x << "," << y;
        // Moves half a pixel inwards, 0.25 local units, with the factor 2 supplying the node's
        // scale. Right on a corner, a rounding error could tip the floor into the neighbouring
        // pixel.
        Vector3 centre =
            tile.PixelCoordinatesToWorld(x, y) + node.TransformDirection({0.25f, 0, 0.25f}) * 2.0f;
        EXPECT_EQ(tile.WorldToPixelCoordinates(centre), (Vector3Int{x, 0, y})) << x << "," << y;
    }
}

TEST_F(DrawableTileBaseTest, PenBrushStampsUnderThePositionAndUploadsOncePerStroke) {
    Scene scene;
    BrushProbe& tile = Tile(scene, Picture("pen", 16, 16, 16)); // one unit a pixel, node at the origin
    const Texture& mask = *tile.DrawableTexture();
    // Clears the record of changed rows, so the range checked below belongs to the stroke alone.
    tile.DrawableTexture()->MarkUploaded(); // the renderer has the prepared mask
    uint64_t version = mask.Version();

    // With one unit a pixel and the origin in the middle, -3.5 + 8 = 4.5 gives column 4 and 2.5 +
    // 8 = 10.5 gives row 10.
    tile.PenBrush({-3.5f, 0, 2.5f}, 2); // pixel (4, 10)
    EXPECT_EQ(tile.cuts.front(), Pixel(4, 10));
    EXPECT_EQ(tile.cuts.size(), 13u);
    EXPECT_EQ(mask.Version(), version + 1) << "one upload for the whole stroke";
    // The stroke touches rows 10 - 2 = 8 to 10 + 2 = 12; the end of the range is exclusive, hence
    // 13.
    EXPECT_EQ(mask.ChangedRows(), (Texture::RowRange{8, 13}));

    tile.PenBrush({-3.5f, 0, 2.5f}, 2);
    EXPECT_EQ(mask.Version(), version + 1) << "a stroke over cut grass changes nothing to upload";

    BrushProbe& unprepared = scene.CreateObject("Unprepared").Add<BrushProbe>();
    // Without a prepared mask there is nothing to cut, so the stroke must end before it visits a
    // pixel.
    unprepared.PenBrush({0, 0, 0}, 3);
    EXPECT_TRUE(unprepared.visits.empty());
}

TEST_F(DrawableTileBaseTest, APictureBuildsTheMaskFromItsTopLeftSquare) {
    Scene scene;
    // Taller than wide: the mask is the 6x6 square from pixel (0, 0).
    BrushProbe& tile = Tile(scene, Picture("tall", 6, 9, 3.0f, [](int x, int y) {
                                return Color::FromBytes(uint8_t(x * 40), uint8_t(y * 25), 0);
                            }));
    const Texture& mask = *tile.DrawableTexture();
    ASSERT_EQ(mask.Width(), 6);
    ASSERT_EQ(mask.Height(), 6);
    EXPECT_EQ(mask.wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(mask.GetPixel(5, 5), Color::FromBytes(200, 125, 0));
    EXPECT_EQ(tile.BoundsSize(), 3.0f);
    EXPECT_EQ(tile.PathToTexture(), _dir.File("tall.png"));
    EXPECT_TRUE(FilesIn(_dir.Path()).empty()) << "preparing writes nothing";
}

TEST_F(DrawableTileBaseTest, AnUnloadSavesTheCutStateThatTheNextSceneRestores) {
    // The left band has red 0 just like black, so it can be cut, while its green shows that the
    // picture's own colours survive saving and restoring.
    Sprite grass = Picture("grass", 32, 32, 8,
                           [](int x, int) { return x < 4 ? Color::FromBytes(0, 90, 0) : Color::Black(); });
    Sprite other = Picture("other", 32, 32, 8);
    Sprite idle = Picture("idle", 32, 32, 8);
    std::vector<uint8_t> saved;
    {
        Scene scene;
        BrushProbe& tile = Tile(scene, grass);
        Tile(scene, other);
        BrushProbe& disabled = Tile(scene, idle);
        // A disabled tile must not answer the unload, so no idle.png is expected, and the second
        // scene builds that mask from its picture.
        disabled.SetEnabled(false);
        scene.CreateObject("NeverPrepared").Add<BrushProbe>();
        scene.Wake();

        tile.PenBrush({0, 0, 0}, 5);
        // At 4 pixels a unit this is pixel (0, 31), a corner of the mask, so the saved state
        // includes a clamped stroke.
        tile.PenBrush({-3.9f, 0, 3.9f}, 3); // overhangs the cut-out region, into the grey band
        Unload();
        // Taken before the later stroke changes the mask, so it is the state the file has to
        // match.
        saved = Bytes(*tile.DrawableTexture());
        EXPECT_EQ(FilesIn(_dir.Path()), (std::vector<std::string>{"grass.png", "other.png"}))
            << "every enabled, prepared tile saves, changed or not";

        tile.PenBrush({3, 0, -3}, 4); // cut after the unload: standing again next time
    }
    std::optional<std::vector<uint8_t>> file = Files::ReadAllBytes(_dir.File("grass.png"));
    ASSERT_TRUE(file);
    std::optional<Texture> onDisk = ImageIO::DecodePng(*file);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(Bytes(*onDisk), saved) << "the file holds exactly the cut state at the unload";
    // A separate tool judges the file, so an encoder and a decoder that share the same mistake
    // cannot hide it. An exit status of 0 means that it was accepted.
    std::string check = std::string(MOWFIELD_PNGCHECK) + " -q '" + _dir.File("grass.png") + "' >/dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0) << "pngcheck refuses the saved mask";

    Scene next;
    BrushProbe& restored = Tile(next, grass);
    EXPECT_EQ(Bytes(*restored.DrawableTexture()), saved);
    EXPECT_EQ(restored.DrawableTexture()->wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(restored.DrawableTexture()->GetPixel(16, 16).r, 1.0f) << "cut reads back as exactly 1";
    EXPECT_EQ(restored.BoundsSize(), 8.0f);
    BrushProbe& fresh = Tile(next, idle);
    EXPECT_EQ(Bytes(*fresh.DrawableTexture()), Bytes(*idle.GetTexture())) << "no file: from the picture";
    restored.PenBrush({0, 0, 0}, 5);
    EXPECT_TRUE(restored.cuts.empty()) << "restored cuts are not cut again";
    // The missing file for idle is an ordinary first start and must not be logged as a problem.
    EXPECT_EQ(Logged(LogLevel::Warning) + Logged(LogLevel::Error), 0);
}

TEST_F(DrawableTileBaseTest, ABadSavedFileIsMovedAsideAndTheMaskRebuilt) {
    Texture wrongSize(16, 16);
    // A PNG ends with a 12-byte IEND chunk, so dropping 20 bytes also damages the chunk before it.
    // The wrong-size case decodes well and fails only because 16 x 16 does not match the 32 x 32
    // picture.
    std::vector<uint8_t> valid = ImageIO::EncodePng(Texture(32, 32));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"garbage", std::vector<uint8_t>(300, 0x5a)},
        {"empty", {}},
        {"cut off", std::vector<uint8_t>(valid.begin(), valid.end() - 20)},
        {"wrong size", ImageIO::EncodePng(wrongSize)},
    };
    for (const Case& c : cases) {
        // Declared before the scene, so the folder outlives the tile; Unload has flushed the
        // writer by the time both go.
        TempDir dir;
        Files::SetPersistentDataPath(dir.Path());
        _log.clear();
        std::string path = dir.File("tile.png");
        ASSERT_TRUE(Files::WriteAllBytes(path, c.bytes));
        // The column and the row are coded into the pixels, so a blank mask cannot pass for one
        // rebuilt from the picture.
        Sprite picture = Picture("tile", 32, 32, 4,
                                 [](int x, int y) { return Color::FromBytes(0, uint8_t(x), uint8_t(y)); });

        Scene scene;
        BrushProbe& tile = Tile(scene, picture);
        EXPECT_EQ(Bytes(*tile.DrawableTexture()), Bytes(*picture.GetTexture())) << c.name;
        EXPECT_EQ(Logged(LogLevel::Warning), 1) << c.name;
        std::vector<std::string> names = FilesIn(dir.Path());
        ASSERT_EQ(names.size(), 1u) << c.name;
        // Asking rfind to search at position 0 makes it a prefix test; the rest of the name is
        // left open.
        EXPECT_EQ(names[0].rfind("tile.png.bad-", 0), 0u) << names[0];
        EXPECT_EQ(Files::ReadAllBytes(dir.File(names[0])), c.bytes) << "kept as it was, " << c.name;

        tile.PenBrush({0, 0, 0}, 2);
        Unload();
        std::optional<std::vector<uint8_t>> file = Files::ReadAllBytes(path);
        ASSERT_TRUE(file) << c.name;
        EXPECT_TRUE(ImageIO::DecodePng(*file)) << "the next unload saves a good file, " << c.name;
    }
}

TEST_F(DrawableTileBaseTest, ANameThatIsNotAFileNameNeverBecomesAPath) {
    // The data folder sits one level down, so a file written through "../escape" would land beside
    // it and show up in the listing at the end.
    std::string data = _dir.File("data");
    ASSERT_TRUE(Files::CreateDirectories(data));
    Files::SetPersistentDataPath(data);
    for (const char* name : {"../escape", "a/b", "", ".hidden"}) {
        _log.clear();
        Scene scene;
        BrushProbe& tile = Tile(scene, Picture(name, 8, 8, 1));
        EXPECT_TRUE(tile.PathToTexture().empty()) << name;
        ASSERT_TRUE(tile.DrawableTexture()) << "the tile still has its mask, " << name;
        EXPECT_EQ(Logged(LogLevel::Error), 1) << name;
        tile.PenBrush({0, 0, 0}, 1);
        // A refused name costs the tile its file but not its mask: a brush of radius 1 still cuts
        // the centre and its four neighbours.
        EXPECT_EQ(tile.cuts.size(), 5u);
        Unload();
    }
    EXPECT_EQ(FilesIn(_dir.Path()), (std::vector<std::string>{"data"}));
    EXPECT_TRUE(FilesIn(data).empty());
}

} // namespace
