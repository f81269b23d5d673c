#pragma once
// Shader property names and the global vectors every shader can read.
//
// A PropertyId interns its name once, at construction; afterwards comparing, storing and looking up ids is
// integer work, so per-frame code resolves its names up front (a member or a static) and never by string.

#include "platform/Math.h"

#include <string>
#include <string_view>

class PropertyId {
public:
    // Interns `name`: the same name always gives the same id. Main thread (or static initialisation).
    explicit PropertyId(std::string_view name);

    int Value() const { return _value; } // dense, from 0 in order of first use
    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int _value;
};

class Shader {
public:
    // Sets the global vector `id` for every shader. Allocation-free once the id has been set before.
    static void SetGlobalVector(PropertyId id, Vector4 value);
    // The global vector `id`, or zero when it was never set.
    static Vector4 GetGlobalVector(PropertyId id);
};
