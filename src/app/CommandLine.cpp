/*
 * Turns the argument list into launch options, or stops at the first problem with a one-line
 * message. Each argument is split into a name and an optional inline value, then matched against
 * the known names; switches and options with a value each go through their own helper. The list
 * must not include the program's name, since anything unmatched is an error. A repeated option
 * overwrites the earlier one.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The whole text must be the number: "12" passes, while "", "12x", "+12" and " 12" fail, as does a
// value too large for int. After "12x" the output already holds 12, so callers must not use it
// when this returns false.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    // For an empty text strtof stops at the start, which is also the end, so the check below would
    // accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan", hence the finite test. The output is written only on
    // success.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

ParseResult Fail(std::string message) {
    return ParseResult{std::nullopt, std::move(message)};
}

} // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options that take a value accept both "--name value" and "--name=value".
        std::string name = arg, value;
        bool hasInlineValue = false;
        // Searching backwards from position 0 tests just the prefix. The split is at the first
        // equals sign, so "--data-dir=a=b" keeps "a=b" as its value.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasInlineValue = true;
        }
        // Moves the loop's index past a separate value so that it is not read again as an option.
        // The value is taken as it stands: in "--frames -5" the -5 reaches the range check.
        auto takeValue = [&](std::string& out) -> bool {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // An empty result means success; "--headless=1" comes back as an error.
        auto flag = [&](bool& out) -> std::optional<ParseResult> {
            if (hasInlineValue) return Fail("option " + name + " takes no value");
            out = true;
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            if (auto bad = flag(options.help)) return *bad;
        } else if (name == "--headless") {
            if (auto bad = flag(options.headless)) return *bad;
        } else if (name == "--autoplay") {
            if (auto bad = flag(options.autoplay)) return *bad;
        } else if (name == "--until-finished") {
            if (auto bad = flag(options.untilFinished)) return *bad;
        } else if (name == "--debug") {
            if (auto bad = flag(options.debug)) return *bad;
        } else if (name == "--verbose") {
            if (auto bad = flag(options.verbose)) return *bad;
        } else if (name == "--frames") {
            std::string text;
            if (!takeValue(text)) return Fail("option --frames needs a number of frames");
            // Negative numbers are refused, so the default of -1 can only mean that the option was
            // not given.
            if (!ParseInt(text, options.frames) || options.frames < 0)
                return Fail("bad value for --frames: '" + text + "' (expected a whole number, 0 or more)");
        } else if (name == "--dt") {
            std::string text;
            if (!takeValue(text)) return Fail("option --dt needs a time step in seconds");
            if (!ParseFloat(text, options.dt) || options.dt <= 0.0f || options.dt > 1.0f)
                return Fail("bad value for --dt: '" + text + "' (expected seconds, above 0 and at most 1)");
        } else if (name == "--data-dir") {
            // "--data-dir=" yields an empty value, which is refused because an empty folder in the
            // options stands for the default one.
            if (!takeValue(options.dataDir) || options.dataDir.empty())
                return Fail("option --data-dir needs a folder");
        } else if (name == "--content") {
            if (!takeValue(options.contentDir) || options.contentDir.empty())
                return Fail("option --content needs a folder");
        } else if (name == "--screenshot") {
            if (!takeValue(options.screenshot) || options.screenshot.empty())
                return Fail("option --screenshot needs a file name");
        } else if (name == "--size") {
            std::string text;
            if (!takeValue(text)) return Fail("option --size needs WIDTHxHEIGHT");
            size_t x = text.find('x');
            int w = 0, h = 0;
            // "1280x720" splits into 1280 and 720. In "64x64x64" the second part is "64x64", which
            // fails as a number. The npos test must come first, since npos + 1 wraps to 0.
            if (x == std::string::npos || !ParseInt(text.substr(0, x), w) ||
                !ParseInt(text.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                return Fail("bad value for --size: '" + text + "' (expected WIDTHxHEIGHT, 64 to 8192 each)");
            options.width = w;
            options.height = h;
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop, so the three options may come in any order.
    if (options.untilFinished && !(options.headless && options.autoplay))
        return Fail("option --until-finished needs --headless and --autoplay");
    return ParseResult{options, {}};
}

// The defaults in this text are typed by hand, so a change to the size or time step in
// LaunchOptions must be repeated here.
std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --help              show this help and exit\n"
           "  --headless          run without a window and print a JSON report at exit\n"
           "  --autoplay          let the built-in driver steer\n"
           "  --verbose           also print the debug lines (the driver's plan, for one)\n"
           "  --debug             the developer's overlay in the window (F1): cheats and debug moves\n"
           "  --until-finished    with --headless --autoplay: run until the last level's first star (--frames,\n"
           "                      default 400000, is the safety net); exit 0 only when it came\n"
           "  --frames N          run N frames, then exit (headless default: 600)\n"
           "  --dt SECONDS        fixed time step per frame (default 1/60)\n"
           "  --data-dir DIR      saved progress and field masks (default $XDG_DATA_HOME/mowfield,\n"
           "                      else ~/.local/share/mowfield)\n"
           "  --content DIR       authored content folder (default: the installed or source content/)\n"
           "  --screenshot FILE   render the frames, write the last one as a PNG, exit\n"
           "  --size WxH          window or screenshot size in pixels (default 1280x720)\n";
}
