#pragma once
// A set of physics layers as a bit mask: bit n stands for layer n (0..31, SceneObject::Layer()). Queries such
// as Physics::SphereCast only see colliders whose object's layer is in the mask.

#include <cstdint>
#include <initializer_list>

struct LayerMask {
    uint32_t value = 0; // bit n set: layer n included

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }

    // The mask of the given layer numbers. A number outside 0..31 names no layer: it is logged and left out.
    static LayerMask GetMask(std::initializer_list<int> layers);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};
