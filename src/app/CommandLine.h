#pragma once
// The executable's command line: what a run of mowfield was asked to do. Parsing never exits or prints; the
// caller decides (main prints the message and the usage and exits 2 on a bad line).

#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    bool help = false;
    bool headless = false;   // no window: run the frames and print the report
    bool autoplay = false;   // the built-in driver steers through the joystick axes
    bool verbose = false;    // debug lines are printed too
    bool debug = false;      // the developer's overlay, F1 in the window
    bool untilFinished = false; // headless autoplay runs until the last level's first star
    int frames = -1;         // frames to run; -1 means until the window closes (headless: a default)
    float dt = 1.0f / 60.0f; // fixed time step, seconds
    std::string dataDir;     // saved progress and tile masks; empty means the default folder
    std::string contentDir;  // authored data; empty means the installed or source content/
    std::string screenshot;  // PNG written from the last frame, empty for none
    int width = 1280;        // window or screenshot size, pixels
    int height = 720;
};

struct ParseResult {
    std::optional<LaunchOptions> options; // set when the line was understood
    std::string error;                    // one line saying what was wrong otherwise
};

class CommandLine {
public:
    static ParseResult Parse(const std::vector<std::string>& args);
    static std::string Usage(const std::string& program);
};
