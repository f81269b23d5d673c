#include "platform/BackgroundWriter.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cstring>

BackgroundWriter::BackgroundWriter() : _worker([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join(); // the worker drains the queue before it leaves
}

BackgroundWriter& BackgroundWriter::Shared() {
    static BackgroundWriter writer;
    return writer;
}

void BackgroundWriter::SubmitPng(const std::string& path, const Texture& texture,
                                 const PngEncodeOptions& options) {
    std::unique_ptr<Job> job;
    {
        std::lock_guard lock(_mutex);
        if (!_free.empty()) {
            job = std::move(_free.back());
            _free.pop_back();
        }
    }
    if (!job) job = std::make_unique<Job>();

    // Outside the lock: the worker may be encoding meanwhile. assign() and resize() keep the recycled
    // capacity, so a warmed-up writer copies without allocating.
    job->path.assign(path);
    job->width = texture.Width();
    job->height = texture.Height();
    job->pixels.resize(texture.ByteSize());
    std::memcpy(job->pixels.data(), texture.Data(), texture.ByteSize());
    job->options = options;

    {
        std::lock_guard lock(_mutex);
        _queued.push_back(std::move(job));
        ++_submitted;
    }
    _wake.notify_one();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    uint64_t target = _submitted;
    _progress.wait(lock, [&] { return _done >= target; });
}

uint64_t BackgroundWriter::FailedCount() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

void BackgroundWriter::Run() {
    std::vector<std::unique_ptr<Job>> batch;
    std::vector<uint8_t> png; // the encoder's output, reused from job to job
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || !_queued.empty(); });
        if (_queued.empty()) return; // stopping, and nothing left to write
        batch.swap(_queued);         // in submission order
        lock.unlock();
        for (size_t i = 0; i < batch.size(); ++i) {
            bool ok = Write(*batch[i], png);
            lock.lock();
            ++_done;
            if (!ok) ++_failed;
            _free.push_back(std::move(batch[i]));
            lock.unlock();
            _progress.notify_all();
        }
        batch.clear();
        lock.lock();
    }
}

bool BackgroundWriter::Write(Job& job, std::vector<uint8_t>& png) {
    std::string error;
    if (!ImageIO::EncodePng(job.width, job.height, job.pixels, job.options, png, &error)) {
        Log::Error("BackgroundWriter", "cannot encode " + job.path + ": " + error);
        return false;
    }
    if (!Files::WriteAllBytes(job.path, png, &error)) {
        Log::Error("BackgroundWriter",
                   "cannot save " + job.path + ": " + error + "; the previous file is kept");
        return false;
    }
    return true;
}
