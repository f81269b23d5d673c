/*
 * Small inline value types with the arithmetic that game code needs, built on the clamps and
 * tolerances in Mathf. Operators return new values, and only the compound assignments change their
 * object. Rotations are made by AngleAxis or Euler, combined with the quaternion product and
 * applied to a vector with the same operator. Nothing here keeps shared state, and most results
 * are not range checked, so the preconditions noted below rest with the caller.
 */
#pragma once
// Value types of the game world: vectors, quaternions and colours. The world's y axis is up, the ground is
// the x-z plane and a node's forward axis is its local +z. Equality is approximate throughout: two values are
// equal when the squared length of their difference is below kEqualityEpsilonSq.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mathf {
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// A squared distance, so comparisons need no square root: it corresponds to a distance of about
// 0.00001. Components differing by 0.000001 compare equal, by 0.0001 they do not.
inline constexpr float kEqualityEpsilonSq = 9.99999944e-11f;
// A plain length, not squared, unlike the tolerance above.
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// `lo` must not exceed `hi`, as std::clamp requires; the int overload has the same rule.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
// Linear interpolation with the fraction clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// A fraction outside 0..1 extrapolates: from 10 to 20 with t = 1.5 gives 25.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Steps current towards target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself makes repeated steps land on it exactly instead of swinging
    // around it. From 9 towards 10 with a step of 3 the result is 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The inverse of Lerp, also for a descending range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 =
// 0.75. Equal ends return 0 to avoid dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
} // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Very short vectors become zero, because dividing by a tiny length would magnify rounding
        // noise or divide by zero. Callers that need a direction must handle the zero result.
        return m > Mathf::kNormalizeEpsilon ? *this / m : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    // Approximate equality is not transitive, so these vectors do not suit hashed keys or ordered
    // lookups.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < Mathf::kEqualityEpsilonSq; }
};

// Integer pair with exact, memberwise equality, unlike the float types around it.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Vector2Int&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector of length kNormalizeEpsilon or less normalises to zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > Mathf::kNormalizeEpsilon ? *this / m : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and swapping them flips the sign. Right cross Up gives
    // Forward: z = 1 * 1 - 0 * 0 = 1. Parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component; the result is a vector, unlike Dot.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative: the first comparison then fails even at
        // the target, and the division below would be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From the origin towards (3, 4, 0) with a step of 2, the distance is 5 and the result is
        // (1.2, 1.6, 0).
        return current + d / m * maxDelta;
    }
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < Mathf::kEqualityEpsilonSq; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// Only storage and approximate equality; it has no arithmetic operators.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(Vector4 o) const {
        float dx = x - o.x, dy = y - o.y, dz = z - o.z, dw = w - o.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < Mathf::kEqualityEpsilonSq;
    }
};

// RGBA, four floats in 0..1. Equality is approximate, as for vectors.
struct Color {
    // A default colour is fully transparent black, while the constructor taking three channels
    // makes an opaque one.
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels, each divided by 255.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Rounds each channel to the nearest 8-bit value, clamped to 0..255.
    static uint8_t ToByte(float c) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(c) * 255.0f)); }
    // These operators treat alpha like the other channels and do not clamp. Lerp depends on that:
    // going from white to black, y - x holds -1 in the colour channels.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    // Alpha counts as much as each colour channel, so two colours that differ only in opacity are
    // apart.
    float SqrDistance(Color o) const {
        float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        return dr * dr + dg * dg + db * db + da * da;
    }
    bool operator==(Color o) const { return SqrDistance(o) < Mathf::kEqualityEpsilonSq; }
};

// A rotation with vector part (x, y, z) and scalar part w; the default is the identity. The
// rotation methods expect unit length. Negating all four components gives the same rotation, which
// is why Angle and the equality test take the absolute value of the dot product.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // The product applies `o` first and then this rotation, so the order matters. Euler uses this
    // by writing the z rotation last.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        // Gives the same result as q * v * inverse(q) with two cross products instead of two
        // quaternion products. This holds only for a unit quaternion; another length would distort
        // the vector.
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Flipping the vector part reverses the axis, which undoes the rotation; at unit length no
    // division is needed.
    Quaternion Inverse() const { return {-x, -y, -z, w}; } // unit quaternions only
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A zero quaternion has no direction to keep, so it becomes the identity.
        return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        // Quaternions store half the angle. For 90 degrees about Up, h is 45 degrees and the
        // result is about (0, 0.707, 0, 0.707), which turns Forward into Right.
        float h = degrees * Mathf::kDeg2Rad * 0.5f;
        float s = std::sin(h);
        // The axis must be longer than kNormalizeEpsilon; otherwise n is zero and the result, (0,
        // 0, 0, cos h), is in general not a unit quaternion.
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
    }
    // The rotation whose forward (+z) points along forward, keeping up as close to `up` as it can.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        // Rounding can push the dot product of two unit quaternions just above 1, where acos
        // returns NaN, so it is capped.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // Near 1, acos turns rounding noise into visible angles, so differences below roughly 0.16
        // degrees read as exactly 0. The factor 2 undoes the half angle.
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::kRad2Deg;
    }
    // Yaw in degrees about the world up axis of this rotation's forward.
    float Yaw() const;
    // Uses the same threshold as Angle, so for unit quaternions two rotations are equal when Angle
    // reports 0. A zero quaternion does not even equal itself.
    bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};
