#pragma once
// A 4x4 matrix in column-major order, as OpenGL takes it: m[column * 4 + row]. Only what the renderer needs:
// model matrices from a transform, the view from a camera pose, a perspective projection and products.
//
// The world is left-handed (y up, forward +z, right +x); the view matrix maps the camera's right to +x and
// its forward to -z in view space, so the picture is not mirrored.

#include "platform/Math.h"

#include <cmath>

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, c);
                r.At(row, c) = sum;
            }
        return r;
    }

    Vector3 TransformPoint(Vector3 p) const {
        float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
        Vector3 r{At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
                  At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
                  At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
        return w != 0.0f && w != 1.0f ? r / w : r;
    }

    // Translation, then rotation, then scale, applied to a point in that reverse order (scale first).
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        Vector3 x = rotation * Vector3::Right() * scale.x;
        Vector3 y = rotation * Vector3::Up() * scale.y;
        Vector3 z = rotation * Vector3::Forward() * scale.z;
        Matrix4 r;
        r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z;
        r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z;
        r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z;
        r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z;
        return r;
    }

    // World to view space for a camera at `eye` whose right, up and forward axes are given (orthonormal).
    static Matrix4 View(Vector3 eye, Vector3 right, Vector3 up, Vector3 forward) {
        Matrix4 r;
        r.At(0, 0) = right.x, r.At(0, 1) = right.y, r.At(0, 2) = right.z;
        r.At(1, 0) = up.x, r.At(1, 1) = up.y, r.At(1, 2) = up.z;
        r.At(2, 0) = -forward.x, r.At(2, 1) = -forward.y, r.At(2, 2) = -forward.z;
        r.At(0, 3) = -Vector3::Dot(right, eye);
        r.At(1, 3) = -Vector3::Dot(up, eye);
        r.At(2, 3) = Vector3::Dot(forward, eye);
        return r;
    }

    // OpenGL's clip space (depth -1..1) for a vertical field of view in degrees and width / height `aspect`.
    static Matrix4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
        float f = 1.0f / std::tan(fovDegrees * Mathf::kDeg2Rad * 0.5f);
        Matrix4 r;
        r.m[0] = f / aspect;
        r.m[5] = f;
        r.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
        r.m[11] = -1.0f;
        r.m[14] = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
        r.m[15] = 0.0f;
        return r;
    }
};
