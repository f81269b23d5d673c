#pragma once
// Small readers shared by the content loaders: vectors, colours, positive numbers and safe names, each
// failing with the node's file and path.

#include "game/ContentNode.h"
#include "platform/Math.h"

#include <limits>
#include <string>

namespace ContentReaders {

Vector2 ReadVector2(const ContentNode& node, float min = std::numeric_limits<float>::lowest());
Vector3 ReadVector3(const ContentNode& node);
// A colour of channels 0..1: three (opaque) or four.
Color ReadColor(const ContentNode& node);
float Positive(const ContentNode& node);
// Both sizes above 0.
Vector2 ReadSize(const ContentNode& node);
// A name that may become a file name.
std::string SafeName(const ContentNode& node);

} // namespace ContentReaders
