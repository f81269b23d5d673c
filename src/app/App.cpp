#include "app/App.h"

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "game/GameInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kDefaultHeadlessFrames = 600;

// content/ beside an installed executable first, then the configured install prefix, then the source tree.
std::string DefaultContentFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path besideInstall = exe.parent_path().parent_path() / "share/mowfield/content";
        if (std::filesystem::is_directory(besideInstall, ec)) return besideInstall.string();
    }
    if (std::filesystem::is_directory(MOWFIELD_INSTALLED_CONTENT_DIR, ec)) return MOWFIELD_INSTALLED_CONTENT_DIR;
    return MOWFIELD_SOURCE_CONTENT_DIR;
}

int StartFailure(const std::string& message) {
    std::fprintf(stderr, "mowfield: %s\n", message.c_str());
    return 1;
}

} // namespace

int App::Run(const std::string& program, const std::vector<std::string>& args) {
    ParseResult parsed = CommandLine::Parse(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), CommandLine::Usage(program).c_str());
        return 2;
    }
    const LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s %s, a mowing game.\n%s", GameInfo::kName, GameInfo::Version(),
                    CommandLine::Usage(program).c_str());
        return 0;
    }

    std::string contentDir = options.contentDir.empty() ? DefaultContentFolder() : options.contentDir;
    if (!std::filesystem::is_directory(contentDir)) return StartFailure("content folder not found: " + contentDir);

    std::string dataDir = options.dataDir.empty() ? Files::DefaultDataFolder() : options.dataDir;
    std::string error;
    if (!Files::CreateDirectories(dataDir, &error)) return StartFailure(error);
    Files::SetPersistentDataPath(dataDir);
    Preferences::Open(dataDir);

    int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    FrameStats stats;
    {
        Scene scene;
        scene.Wake();
        for (int i = 0; i < frames; ++i) {
            stats.BeginFrame();
            scene.Step(options.dt);
            stats.EndFrame();
        }
    }
    Preferences::Close();

    nlohmann::json report = {
        {"frames", stats.Frames()},
        {"seconds", std::round(static_cast<double>(frames) * options.dt * 1000.0) / 1000.0},
        {"dt", options.dt},
        {"mean_frame_us", std::round(stats.MeanUs() * 10.0) / 10.0},
        {"worst_frame_us", std::round(stats.WorstUs() * 10.0) / 10.0},
    };
    std::printf("%s\n", report.dump().c_str());
    return 0;
}
