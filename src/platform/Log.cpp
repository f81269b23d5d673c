/*
 * Filters messages by level and passes them to the sink or stderr. One mutex guards the sink and
 * the minimum level, and is held during output so lines do not interleave.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex g_logMutex;
Log::Sink g_sink;
LogLevel g_minimum = LogLevel::Info;
} // namespace

void Log::Write(LogLevel level, std::string_view source, std::string_view message) {
    std::lock_guard lock(g_logMutex);
    if (level < g_minimum) return;
    if (g_sink) {
        // The sink runs under the non-recursive mutex, so it must not call Write, SetSink or
        // SetMinimumLevel.
        g_sink(level, source, message);
        return;
    }
    // The views need not end in a zero, so their lengths are passed as precisions.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(source.size()), source.data(),
                 static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_logMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(g_logMutex);
    g_minimum = level;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
