#include "app/App.h"

#include "app/AutoplayPlan.h"
#include "app/AutoplayReport.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/LevelTally.h"
#include "app/SalesTally.h"
#include "app/WalletTally.h"
#include "app/WindowRunner.h"
#include "game/ContentError.h"
#include "game/FieldContentLoader.h"
#include "game/GameInfo.h"
#include "game/SceneBuilder.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsJsonLog.h"
#include "platform/BackgroundWriter.h"
#include "platform/DesktopSocialService.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <unistd.h>

namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr int kUntilFinishedFrameCap = 400'000; // nearly two simulated hours

// content/ beside an installed executable first, then the configured install prefix, then the source tree.
std::string DefaultContentFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path besideInstall = exe.parent_path().parent_path() / "share/mowfield/content";
        if (std::filesystem::is_directory(besideInstall, ec)) return besideInstall.string();
    }
    if (std::filesystem::is_directory(MOWFIELD_INSTALLED_CONTENT_DIR, ec))
        return MOWFIELD_INSTALLED_CONTENT_DIR;
    return MOWFIELD_SOURCE_CONTENT_DIR;
}

// The field's pictures are made from content at build time. An installed copy keeps them beside its content
// ("share/mowfield/pictures"); a build tree keeps them in its build folder.
std::string PicturesFolderFor(const std::string& contentDir) {
    std::error_code ec;
    std::filesystem::path beside = std::filesystem::path(contentDir).parent_path() / "pictures";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    return MOWFIELD_PICTURES_DIR;
}

int StartFailure(const std::string& message) {
    std::fprintf(stderr, "mowfield: %s\n", message.c_str());
    return 1;
}

} // namespace

int App::Run(const std::string& program, const std::vector<std::string>& args) {
    ParseResult parsed = CommandLine::Parse(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(),
                     CommandLine::Usage(program).c_str());
        return 2;
    }
    const LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s %s, a mowing game.\n%s", GameInfo::kName, GameInfo::Version(),
                    CommandLine::Usage(program).c_str());
        return 0;
    }

    if (options.verbose) Log::SetMinimumLevel(LogLevel::Debug);

    std::string contentDir = options.contentDir.empty() ? DefaultContentFolder() : options.contentDir;
    if (!std::filesystem::is_directory(contentDir))
        return StartFailure("content folder not found: " + contentDir);

    // All content is checked before anything is written to the data folder: a bad file or a missing
    // picture stops the start with one message naming the file and the field.
    std::unique_ptr<FieldContentPack> content;
    try {
        content = FieldContentLoader::Load(contentDir, PicturesFolderFor(contentDir));
    } catch (const ContentError& e) {
        return StartFailure(e.what());
    }

    // The window and its OpenGL context come first: when they cannot be made the run stops before anything
    // is written to the data folder.
    std::unique_ptr<WindowRunner> window;
    if (!options.headless) {
        std::string windowError;
        window = WindowRunner::Open(options, &windowError);
        if (!window) return StartFailure(windowError);
    }

    std::string dataDir = options.dataDir.empty() ? Files::DefaultDataFolder() : options.dataDir;
    std::string error;
    if (!Files::CreateDirectories(dataDir, &error)) return StartFailure(error);
    Files::SetPersistentDataPath(dataDir);
    Preferences::Open(dataDir);
    // The outside services: level starts and finishes and the app's activation, as JSON lines in the data folder.
    AnalyticsJsonLog analytics(dataDir);
    DesktopSocialService social(analytics);
    Analytics::SetService(&analytics);
    Analytics::SetSocial(&social);

    // A window runs until the player quits unless a number of frames was asked for.
    int frames = options.frames >= 0 ? options.frames : (window ? -1 : kDefaultHeadlessFrames);
    if (options.untilFinished && options.frames < 0) frames = kUntilFinishedFrameCap;
    bool finished = false;
    FrameStats stats;
    WindowRunner::Result windowResult;
    nlohmann::json figures;
    {
        SalesTally sales;
        WalletTally wallets;
        Scene scene;
        SceneBuilder builder(scene, *content);
        builder.Build(options.debug);
        if (window) window->SetDebugPanel(builder.DebugPanel());
        LevelTally levels(builder, options.dt);
        // The driver steers after each frame's physics step and before the vehicle reads the stick, in the
        // window as headless.
        // The social service answers on the main thread, between frames.
        scene.AddStepHook(StepPhase::Physics, [](float) { Analytics::Social().Poll(); });
        std::optional<AutoplayPlan> plan;
        if (options.autoplay) {
            AutoplayPlan& autoplay = plan.emplace(builder, *content);
            scene.AddStepHook(StepPhase::Physics, [&autoplay](float) { autoplay.Step(); });
        }
        if (window) {
            windowResult = window->Run(scene, frames, stats);
        } else {
            for (int i = 0; i < frames; ++i) {
                stats.BeginFrame();
                scene.Step(options.dt);
                stats.EndFrame();
                if (options.untilFinished && plan && plan->Finished()) {
                    finished = true;
                    break;
                }
            }
        }
        figures = AutoplayReport::Measure(builder, *content, sales, wallets, levels, plan ? &*plan : nullptr);
    }
    // Leaving waits for the field's mask saves still on their way to disk, and for the analytics lines.
    BackgroundWriter::Shared().Flush();
    Analytics::Service().SendNow();
    Analytics::SetSocial(nullptr);
    Analytics::SetService(nullptr);
    Preferences::Close();
    window.reset();
    if (!windowResult.error.empty()) return StartFailure(windowResult.error);

    nlohmann::json report = {
        {"frames", stats.Frames()},
        {"seconds", std::round(static_cast<double>(stats.Frames()) * options.dt * 1000.0) / 1000.0},
        {"dt", options.dt},
        {"mean_frame_us", std::round(stats.MeanUs() * 10.0) / 10.0},
        {"worst_frame_us", std::round(stats.WorstUs() * 10.0) / 10.0},
    };
    report.update(figures);
    if (!options.headless) report["draw_calls"] = windowResult.drawCalls;
    if (options.untilFinished) report["finished"] = finished;
    std::printf("%s\n", report.dump().c_str());
    if (options.untilFinished && !finished) {
        std::fprintf(stderr, "mowfield: the last level was not finished within %d frames\n", frames);
        return 3;
    }
    return 0;
}
