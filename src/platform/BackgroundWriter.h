#pragma once
// Saves pictures off the frame: the caller's thread copies the pixels (a memcpy into a recycled buffer) and
// queues the job. A small fixed pool of encoder threads turns queued jobs into PNGs side by side, in
// submission order; one writer thread writes each encoded job atomically (temporary file, fsync, rename),
// in the order submitted, while the encoders go on with the next ones.
//
// The writer works in batches: everything queued when it starts one. It syncs each folder a batch wrote to
// once, at the end of the batch, and only then starts the next; so a crash leaves every file whole (old or
// new) and a batch is durable before anything of the next reaches the disk. A failed encode or write is
// logged as an error, leaves the previous file whole and does not stop the rest of the batch.
//
// Whoever reads a file this writer may still be writing, rebuilds a scene or leaves the game calls Flush()
// first. The destructor flushes too.

#include "platform/ImageIO.h"
#include "platform/Texture.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BackgroundWriter {
public:
    // Encoder threads: enough to encode a field of tiles within a frame or two, few enough to leave the
    // frame's own thread its core.
    static constexpr unsigned kMaxEncoders = 4;

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // The writer the game saves through.
    static BackgroundWriter& Shared();

    // Copies `texture`'s pixels now (the caller may change them at once) and queues their PNG for `path`.
    // Once the first few saves have warmed the recycled buffers, this allocates nothing new.
    void SubmitPng(const std::string& path, const Texture& texture, const PngEncodeOptions& options = {});

    // Blocks until every job submitted before the call is durable on disk, or has failed.
    void Flush();

    // Jobs that failed to encode, write or sync since the writer was made (for tests and diagnostics).
    uint64_t FailedCount() const;

private:
    enum class Stage { Queued, Encoding, Encoded, Written, Failed };

    struct Job {
        std::string path;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels; // RGB, row-major
        PngEncodeOptions options;
        std::vector<uint8_t> png; // the encoded file, reused with the job
        Stage stage = Stage::Queued;
    };

    // A folder a batch wrote to, and how many of its files.
    struct FolderWrites {
        std::string folder;
        uint64_t files = 0;
    };

    void RunWriter();
    void RunEncoder();
    // Writes the first `count` jobs in order as they are encoded, then syncs their folders; returns how
    // many failed. Called and returns with `lock` held.
    uint64_t WriteBatch(size_t count, std::unique_lock<std::mutex>& lock, std::vector<FolderWrites>& folders);

    mutable std::mutex _mutex;
    std::condition_variable _wake;           // the writer: jobs queued or stopping
    std::condition_variable _encodeWake;     // the encoders: a job to encode, or stopping
    std::condition_variable _encoded;        // the writer: a job encoded (or failed)
    std::condition_variable _progress;       // Flush(): jobs done
    std::vector<std::unique_ptr<Job>> _jobs; // submitted and not yet done, in submission order
    size_t _nextToEncode = 0;                // index into _jobs of the first job no encoder has taken
    std::vector<std::unique_ptr<Job>> _free; // recycled, buffers kept
    uint64_t _submitted = 0;
    uint64_t _done = 0;
    uint64_t _failed = 0;
    bool _stopping = false;         // the writer drains the queue and leaves
    bool _encodersStopping = false; // set once the writer has left
    // Last: started once the members above exist.
    std::vector<std::thread> _encoders;
    std::thread _writer;
};
