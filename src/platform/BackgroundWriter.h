#pragma once
// Saves pictures off the frame: the caller's thread copies the pixels (a memcpy into a recycled buffer) and
// queues the job; one worker thread encodes each job as a PNG and writes it atomically
// (Files::WriteAllBytes), in the order submitted. A failed encode or write is logged as an error and leaves
// the previous file whole.
//
// Whoever reads a file this writer may still be writing, rebuilds a scene or leaves the game calls Flush()
// first. The destructor flushes too.

#include "platform/ImageIO.h"
#include "platform/Texture.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BackgroundWriter {
public:
    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // The writer the game saves through.
    static BackgroundWriter& Shared();

    // Copies `texture`'s pixels now (the caller may change them at once) and queues their PNG for `path`.
    // Once the first few saves have warmed the recycled buffers, this allocates nothing new.
    void SubmitPng(const std::string& path, const Texture& texture, const PngEncodeOptions& options = {});

    // Blocks until every job submitted before the call has been written or has failed.
    void Flush();

    // Jobs that failed to encode or write since the writer was made (for tests and diagnostics).
    uint64_t FailedCount() const;

private:
    struct Job {
        std::string path;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels; // RGB, row-major
        PngEncodeOptions options;
    };

    void Run();
    bool Write(Job& job, std::vector<uint8_t>& png); // false when it failed (logged)

    mutable std::mutex _mutex;
    std::condition_variable _wake;             // the worker: jobs queued or stopping
    std::condition_variable _progress;         // Flush(): jobs done
    std::vector<std::unique_ptr<Job>> _queued; // in submission order
    std::vector<std::unique_ptr<Job>> _free;   // recycled, buffers kept
    uint64_t _submitted = 0;
    uint64_t _done = 0;
    uint64_t _failed = 0;
    bool _stopping = false;
    std::thread _worker; // last: started once the members above exist
};
