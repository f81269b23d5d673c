#include "platform/AnalyticsJsonLog.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kSource = "Analytics";

std::string Reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// "2024-05-01T12:00:00.123Z".
std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::string JsonLine(std::string_view event, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = UtcTimestamp();
    line["event"] = std::string(event);
    nlohmann::ordered_json& params = line["params"] = nlohmann::ordered_json::object();
    for (const AnalyticsParameters::Entry& entry : parameters.Entries())
        std::visit([&](const auto& value) { params[entry.key] = value; }, entry.value);
    // Text that is not UTF-8 is replaced rather than thrown at the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// The file's size, or nothing when it does not exist.
bool SizeOf(const std::string& path, size_t& size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    size = static_cast<size_t>(st.st_size);
    return true;
}

} // namespace

AnalyticsJsonLog::AnalyticsJsonLog(std::string folder)
    : _folder(std::move(folder)), _path(Files::Join(_folder, kFileName)),
      _rotatedPath(Files::Join(_folder, kRotatedFileName)) {}

AnalyticsJsonLog::~AnalyticsJsonLog() {
    SendNow();
}

void AnalyticsJsonLog::Report(std::string_view event, const AnalyticsParameters& parameters) {
    _pending += JsonLine(event, parameters);
    // A caller that never sends still gets its lines out before the buffer grows without bound.
    if (_pending.size() > kMaxPendingBytes) SendNow();
}

void AnalyticsJsonLog::SendNow() {
    if (_pending.empty()) return;
    std::string error;
    if (WritePending(error)) {
        _pending.clear();
        return;
    }
    WarnOnce(error);
    if (_pending.size() > kMaxPendingBytes) _pending.clear();
}

bool AnalyticsJsonLog::WritePending(std::string& error) {
    if (!Files::CreateDirectories(_folder, &error)) return false;
    size_t before = 0;
    bool isNew = !SizeOf(_path, before);
    if (!isNew && before > 0 && before + _pending.size() > kRotateBytes) {
        if (!Rotate(error)) return false;
        isNew = true;
        before = 0;
    }

    const int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot open " + _path);
        return false;
    }
    bool ok = Files::WriteToDescriptor(
        fd, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(_pending.data()), _pending.size()));
    if (!ok) error = Reason("cannot write " + _path);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot sync " + _path);
    }
    // Lines written in part (or not known to be on disk) are cut back off: they stay buffered for the next
    // try, and the file keeps only whole lines.
    if (!ok && ::ftruncate(fd, static_cast<off_t>(before)) != 0) error += "; " + Reason("cannot cut back");
    ::close(fd);
    // The lines are in the file by now; writing them again would only repeat them.
    std::string folderError;
    if (ok && isNew && !Files::SyncFolder(_folder, &folderError)) WarnOnce(folderError);
    return ok;
}

bool AnalyticsJsonLog::Rotate(std::string& error) {
    if (std::rename(_path.c_str(), _rotatedPath.c_str()) != 0) {
        error = Reason("cannot rename " + _path + " to " + _rotatedPath);
        return false;
    }
    return true;
}

void AnalyticsJsonLog::WarnOnce(const std::string& reason) {
    if (_warned) return;
    _warned = true;
    Log::Warning(kSource, "analytics reports cannot be written (" + reason +
                              "); they are kept in memory and retried, the game goes on");
}
