#pragma once
// The desktop analytics service: every report becomes one JSON line
//
//   {"time":"2024-05-01T12:00:00.123Z","event":"level_finish","params":{"level_name":2,"result":"win"}}
//
// (UTC time with milliseconds; parameters in the order given, integers as JSON numbers) buffered in memory
// and appended to "analytics.jsonl" in the folder given. SendNow writes the buffered lines and syncs the
// file (and the folder, when the file was new), so what SendNow wrote survives a crash.
//
// The file never grows past kRotateBytes: a write that would take it past that first renames it to
// "analytics.1.jsonl", replacing the one renamed before, so at most two files of that size stay on disk.
//
// A file that cannot be written (a full disk, a folder that cannot be made) costs the game nothing: the
// first failure of a run logs one warning, the lines stay buffered (at most kMaxPendingBytes of them; past
// that they are dropped) and go out with the next SendNow that succeeds. A write that fails half-way is
// cut back, so the file only ever holds whole lines.

#include "platform/Analytics.h"

#include <cstddef>
#include <string>
#include <string_view>

class AnalyticsJsonLog final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
    static constexpr size_t kRotateBytes = 1024 * 1024;   // 1 MiB per file
    static constexpr size_t kMaxPendingBytes = 64 * 1024; // buffered lines kept while writes fail

    // Writes into `folder` (made on the first write if it does not exist).
    explicit AnalyticsJsonLog(std::string folder);
    // Sends what is still buffered.
    ~AnalyticsJsonLog() override;
    AnalyticsJsonLog(const AnalyticsJsonLog&) = delete;
    AnalyticsJsonLog& operator=(const AnalyticsJsonLog&) = delete;

    void Report(std::string_view event, const AnalyticsParameters& parameters) override;
    void SendNow() override;

    const std::string& Path() const { return _path; }
    const std::string& RotatedPath() const { return _rotatedPath; }
    // Bytes of lines reported but not yet written.
    size_t PendingBytes() const { return _pending.size(); }

private:
    // Appends the buffered lines; false with the reason when they are not all durably written.
    bool WritePending(std::string& error);
    // Renames the full file aside, over the one renamed before.
    bool Rotate(std::string& error);
    void WarnOnce(const std::string& reason);

    std::string _folder;
    std::string _path;
    std::string _rotatedPath;
    std::string _pending; // whole lines, each ending in '\n'
    bool _warned = false;
};
