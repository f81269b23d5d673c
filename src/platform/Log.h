#pragma once
// The debug log: one line per message with a level and a source tag. Lines go to stderr unless a sink is
// installed (tests install one to read what was logged). Main thread only, except the background writers,
// which log through the same mutex-guarded sink.

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view source, std::string_view message)>;

    static void Debug(std::string_view source, std::string_view message) { Write(LogLevel::Debug, source, message); }
    static void Info(std::string_view source, std::string_view message) { Write(LogLevel::Info, source, message); }
    static void Warning(std::string_view source, std::string_view message) { Write(LogLevel::Warning, source, message); }
    static void Error(std::string_view source, std::string_view message) { Write(LogLevel::Error, source, message); }

    static void Write(LogLevel level, std::string_view source, std::string_view message);

    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (default: Info, so Debug lines are quiet).
    static void SetMinimumLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};
