#pragma once
// A clip as data: a named stretch of animation `Length()` seconds long, authored at `FrameRate()` frames
// per second, made of keyed transform tracks. Each track poses one node, the animated object itself or a
// descendant named by a path, through any of three channels: local position, local rotation, local scale.
// Sampling interpolates between the two keys around the time (linearly; rotations by slerp) and holds the
// first and last keys outside them. A channel without keys is left as it is.
//
//   AnimationClip grow("SheafBody", 1.0f, 30.0f);
//   grow.AddTrack("Load/Sheaf").ScaleKey(0.0f, {1, 0.1f, 1}).ScaleKey(1.0f, {1, 1, 1});
//
// Clips are authored once and shared read-only by the players and state machines that play them.

#include "platform/Math.h"

#include <cstddef>
#include <string>
#include <vector>

class Transform;

class AnimationClip {
public:
    struct Vector3Key {
        float time = 0.0f; // seconds from the clip's start
        Vector3 value;
    };
    struct QuaternionKey {
        float time = 0.0f; // seconds from the clip's start
        Quaternion value;
    };

    class Track {
    public:
        explicit Track(std::string path) : _path(std::move(path)) {}
        // "" is the animated object itself; "Body/Sheaf" is its child "Body", then that one's child "Sheaf".
        const std::string& Path() const { return _path; }

        // Keys are kept sorted by time whatever order they are added in.
        Track& PositionKey(float time, Vector3 localPosition);
        Track& RotationKey(float time, Quaternion localRotation);
        Track& ScaleKey(float time, Vector3 localScale);

        // Poses `target` at `time` seconds. Allocation-free.
        void Apply(float time, Transform& target) const;

        const std::vector<Vector3Key>& PositionKeys() const { return _position; }
        const std::vector<QuaternionKey>& RotationKeys() const { return _rotation; }
        const std::vector<Vector3Key>& ScaleKeys() const { return _scale; }

    private:
        std::string _path;
        std::vector<Vector3Key> _position;
        std::vector<QuaternionKey> _rotation;
        std::vector<Vector3Key> _scale;
    };

    // A negative length or a frame rate that is not positive is kept at 0 and 60 respectively.
    AnimationClip(std::string name, float lengthSeconds, float frameRate = 60.0f);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }       // seconds
    float FrameRate() const { return _frameRate; } // frames per second

    // Adds a track; the reference is valid until the next AddTrack.
    Track& AddTrack(std::string path);
    const std::vector<Track>& Tracks() const { return _tracks; }

private:
    std::string _name;
    float _length;    // seconds
    float _frameRate; // frames per second
    std::vector<Track> _tracks;
};
