#pragma once
// The side of a gridded tile, in pixels.

enum class TileSize : int { x64 = 64, x128 = 128, x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048 };
