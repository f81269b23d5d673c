/*
 * Prints the game's name and version, then exits with 0.
 */
#include "game/GameInfo.h"

#include <cstdio>

int main() {
    std::printf("%s %s\n", GameInfo::kName, GameInfo::Version());
    return 0;
}
