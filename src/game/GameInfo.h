#pragma once
// The game's name and version, as shown by --help and written into reports.

namespace GameInfo {
inline constexpr const char* kName = "Mowfield";
const char* Version();
} // namespace GameInfo
