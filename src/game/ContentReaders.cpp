/*
 * Turns content nodes into vectors, colours, positive numbers and file names. A value that breaks
 * its rule throws through the node's Fail, so a caller gets a checked value or none.
 */
#include "game/ContentReaders.h"

#include "platform/Files.h"

namespace ContentReaders {

Vector2 ReadVector2(const ContentNode& node, float min) {
    if (node.Size() != 2) node.Fail("expected two numbers [x, z]");
    return {node.At(0).Float(min), node.At(1).Float(min)};
}

Vector3 ReadVector3(const ContentNode& node) {
    if (node.Size() != 3) node.Fail("expected three numbers [x, y, z]");
    return {node.At(0).Float(), node.At(1).Float(), node.At(2).Float()};
}

Color ReadColor(const ContentNode& node) {
    size_t n = node.Size();
    if (n != 3 && n != 4) node.Fail("expected a colour [r, g, b] or [r, g, b, a], each 0..1");
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n; ++i) {
        c[i] = node.At(i).Float(0.0f);
        // Fails on the element, not the array, so that the message's path ends in the channel's
        // index, as in "color[2]".
        if (c[i] > 1.0f) node.At(i).Fail("expected a channel value 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

float Positive(const ContentNode& node) {
    float v = node.Float(0.0f);
    // Float(0.0f) has refused negatives but lets exactly 0 through; this test refuses it.
    if (!(v > 0.0f)) node.Fail("expected a number above 0");
    return v;
}

Vector2 ReadSize(const ContentNode& node) {
    Vector2 size = ReadVector2(node, 0.0f);
    if (!(size.x > 0 && size.y > 0)) node.Fail("expected sizes above 0");
    return size;
}

std::string SafeName(const ContentNode& node) {
    std::string name = node.String();
    if (!Files::IsSafeFileName(name)) node.Fail("'" + name + "' is not a safe file name");
    return name;
}

} // namespace ContentReaders
