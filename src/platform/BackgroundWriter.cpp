#include "platform/BackgroundWriter.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

namespace {

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

unsigned EncoderCount() {
    unsigned cores = std::thread::hardware_concurrency(); // 0 when unknown
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, BackgroundWriter::kMaxEncoders);
}

} // namespace

BackgroundWriter::BackgroundWriter() {
    unsigned encoders = EncoderCount();
    _encoders.reserve(encoders);
    for (unsigned i = 0; i < encoders; ++i) _encoders.emplace_back([this] { RunEncoder(); });
    _writer = std::thread([this] { RunWriter(); });
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _writer.join(); // the writer drains the queue, with the encoders' help, before it leaves
    {
        std::lock_guard lock(_mutex);
        _encodersStopping = true;
    }
    _encodeWake.notify_all();
    for (std::thread& encoder : _encoders) encoder.join();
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

    // Outside the lock: the encoders may be at work meanwhile. assign() and resize() keep the recycled
    // capacity, so a warmed-up writer copies without allocating.
    job->path.assign(path);
    job->width = texture.Width();
    job->height = texture.Height();
    job->pixels.resize(texture.ByteSize());
    std::memcpy(job->pixels.data(), texture.Data(), texture.ByteSize());
    job->options = options;
    job->stage = Stage::Queued;

    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job)); // keeps its capacity from save to save
        ++_submitted;
    }
    _wake.notify_one();
    _encodeWake.notify_one();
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

void BackgroundWriter::RunEncoder() {
    std::unique_lock lock(_mutex);
    while (true) {
        _encodeWake.wait(lock, [&] { return _encodersStopping || _nextToEncode < _jobs.size(); });
        if (_nextToEncode >= _jobs.size()) return; // stopping, and the writer has left
        // The job object stays put (only its pointer moves in _jobs) and is not recycled before the
        // writer has seen it encoded.
        Job& job = *_jobs[_nextToEncode++];
        job.stage = Stage::Encoding;
        lock.unlock();

        std::string error;
        bool ok = ImageIO::EncodePng(job.width, job.height, job.pixels, job.options, job.png, &error);
        if (!ok) Log::Error("BackgroundWriter", "cannot encode " + job.path + ": " + error);

        lock.lock();
        job.stage = ok ? Stage::Encoded : Stage::Failed;
        _encoded.notify_one(); // only the writer waits for encodes
    }
}

void BackgroundWriter::RunWriter() {
    std::vector<FolderWrites> folders; // reused from batch to batch
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return; // stopping, and nothing left to write
        // Everything queued so far is one batch; the encoders may already be ahead into the next.
        size_t count = _jobs.size();
        uint64_t failed = WriteBatch(count, lock, folders);

        _done += count;
        _failed += failed;
        auto batchEnd = _jobs.begin() + static_cast<std::ptrdiff_t>(count);
        std::move(_jobs.begin(), batchEnd, std::back_inserter(_free));
        _jobs.erase(_jobs.begin(), batchEnd);
        _nextToEncode -= count;
        _progress.notify_all();
    }
}

uint64_t BackgroundWriter::WriteBatch(size_t count, std::unique_lock<std::mutex>& lock,
                                      std::vector<FolderWrites>& folders) {
    uint64_t failed = 0;
    folders.clear();
    for (size_t i = 0; i < count; ++i) {
        Job& job = *_jobs[i]; // stays put while the lock is off, though _jobs may grow
        _encoded.wait(lock, [&] { return job.stage == Stage::Encoded || job.stage == Stage::Failed; });
        if (job.stage == Stage::Failed) {
            ++failed;
            continue;
        }
        lock.unlock();
        // In submission order, so a later save of the same path wins. The folder is synced once for the
        // whole batch below; until then a crash leaves the old file or the new one, each whole.
        std::string error;
        bool ok = Files::WriteAllBytesWithoutFolderSync(job.path, job.png, &error);
        if (ok) {
            std::string folder = FolderOf(job.path);
            auto known = std::find_if(folders.begin(), folders.end(),
                                      [&](const FolderWrites& f) { return f.folder == folder; });
            if (known != folders.end()) {
                ++known->files;
            } else {
                folders.push_back({std::move(folder), 1});
            }
        } else {
            Log::Error("BackgroundWriter",
                       "cannot save " + job.path + ": " + error + "; the previous file is kept");
            ++failed;
        }
        lock.lock();
        job.stage = ok ? Stage::Written : Stage::Failed;
    }

    lock.unlock();
    for (const FolderWrites& f : folders) {
        std::string error;
        if (Files::SyncFolder(f.folder, &error)) continue;
        // The files are whole, but a crash could still bring back the previous ones: not saved for sure.
        Log::Error("BackgroundWriter",
                   "cannot make " + std::to_string(f.files) + " saves in " + f.folder + " durable: " + error);
        failed += f.files;
    }
    lock.lock();
    return failed;
}
