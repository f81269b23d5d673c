/*
 * Pins down when a texture cache calls its GPU interface, using a fake that hands out handles and
 * logs requests instead of drawing. The tests acquire shared textures, change or drop them, then
 * compare the fake's log with the calls expected. Pixel edits reach the cache only through Apply,
 * so SetPixel, Apply and Acquire are kept as separate steps to show which one leads to an upload.
 */
#include "render/TextureCache.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Records what the cache asks of the GPU.
class RecordingGpu : public GpuTextures {
public:
    struct Upload {
        uint32_t handle;
        int begin, end;
        bool operator==(const Upload&) const = default;
    };

    uint32_t Create(const Texture&) override {
        ++creates;
        return nextHandle++;
    }
    void UploadRows(uint32_t handle, const Texture&, int begin, int end) override {
        uploads.push_back({handle, begin, end});
    }
    void SetSampling(uint32_t, TextureWrapMode wrap, FilterMode) override {
        ++samplingChanges;
        lastWrap = wrap;
    }
    void Destroy(uint32_t handle) override { destroyed.push_back(handle); }

    // Handles start at 1 because 0 is what Acquire returns for a null texture.
    uint32_t nextHandle = 1;
    int creates = 0;
    int samplingChanges = 0;
    TextureWrapMode lastWrap = TextureWrapMode::Clamp;
    std::vector<Upload> uploads;
    std::vector<uint32_t> destroyed;
};

TEST(TextureCacheTest, UploadsAPictureOnceAndThenOnlyTheRowsThatChanged) {
    RecordingGpu gpu;
    TextureCache cache(gpu);
    auto mask = std::make_shared<Texture>(16, 16);

    uint32_t handle = cache.Acquire(mask);
    EXPECT_EQ(gpu.creates, 1);
    EXPECT_EQ(cache.Acquire(mask), handle);
    EXPECT_TRUE(gpu.uploads.empty()) << "nothing changed, nothing uploaded";

    mask->SetPixel(3, 5, Color::White());
    mask->SetPixel(3, 9, Color::White());
    EXPECT_EQ(cache.Acquire(mask), handle);
    EXPECT_TRUE(gpu.uploads.empty()) << "pixels not yet applied are not the renderer's";

    mask->Apply();
    cache.Acquire(mask);
    cache.Acquire(mask);
    ASSERT_EQ(gpu.uploads.size(), 1u);
    // Rows 5 and 9 changed and the end is exclusive, hence 5 to 10. The second Acquire adds
    // nothing, as the first already took the change.
    EXPECT_EQ(gpu.uploads[0], (RecordingGpu::Upload{handle, 5, 10}));
    EXPECT_EQ(gpu.creates, 1);
}

TEST(TextureCacheTest, RowsAppliedOverSeveralStrokesGoUpTogether) {
    RecordingGpu gpu;
    TextureCache cache(gpu);
    auto mask = std::make_shared<Texture>(8, 32);
    cache.Acquire(mask);
    mask->SetPixel(0, 2, Color::White());
    mask->Apply();
    mask->SetPixel(0, 20, Color::White());
    mask->Apply();
    cache.Acquire(mask);
    ASSERT_EQ(gpu.uploads.size(), 1u);
    // With no Acquire between the two Apply calls, the ranges merge into one span from 2 to 21,
    // untouched rows between included.
    EXPECT_EQ(gpu.uploads[0].begin, 2);
    EXPECT_EQ(gpu.uploads[0].end, 21);
}

TEST(TextureCacheTest, FollowsSamplingChangesAndFreesTexturesTheGameDropped) {
    RecordingGpu gpu;
    TextureCache cache(gpu);
    auto kept = std::make_shared<Texture>(4, 4);
    auto dropped = std::make_shared<Texture>(4, 4);
    uint32_t keptHandle = cache.Acquire(kept);
    uint32_t droppedHandle = cache.Acquire(dropped);
    // Taken after both first acquires, so only a later change counts.
    int sampling = gpu.samplingChanges;

    kept->wrapMode = TextureWrapMode::Repeat;
    cache.Acquire(kept);
    EXPECT_EQ(gpu.samplingChanges, sampling + 1);
    EXPECT_EQ(gpu.lastWrap, TextureWrapMode::Repeat);

    // This was the test's only owning pointer, so Sweep can now free that handle while the kept
    // texture retains its own.
    dropped.reset();
    cache.Sweep();
    EXPECT_EQ(gpu.destroyed, (std::vector<uint32_t>{droppedHandle}));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Acquire(nullptr), 0u);
    EXPECT_EQ(cache.Acquire(kept), keptHandle);
}

} // namespace
