#pragma once
// One run of the game from its command line: resolve the folders, open the saved progress, build the scene,
// step it, report. Returns the process exit code: 0 done, 1 the game could not start (bad content, no data
// folder, no GPU context for a window), 2 a bad command line.

#include <string>
#include <vector>

class App {
public:
    static int Run(const std::string& program, const std::vector<std::string>& args);
};
