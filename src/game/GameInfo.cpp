/*
 * Supplies the program's version as a string literal, valid for the whole run.
 */
#include "game/GameInfo.h"

const char* GameInfo::Version() { return "0.1.0"; }
