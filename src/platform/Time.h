#pragma once
// The current frame's time, as set by Scene::Step at the start of each frame. Game code reads the frame's
// simulated time step here and never a wall clock, so a headless run is reproducible frame for frame.
// Constructing a Scene resets these to zero (frame 0, no time): before the first Step they read zero.

#include <cstdint>

class Time {
public:
    // The time step of the current frame in seconds (the dt passed to Scene::Step).
    static float DeltaTime() { return s_deltaTime; }
    // The number of the current frame: 1 during the first Step, 0 before it.
    static int FrameCount() { return s_frameCount; }
    // Simulated seconds since the scene started: the sum of the steps so far, the current one included.
    static float TimeSinceStart() { return static_cast<float>(s_timeSinceStart); }
    // Frames per second the app aims for; the headless loop uses it as its fixed step (default 60).
    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) {
        s_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
    }

private:
    friend class Scene;
    static void SetFrame(float deltaTime, int frameCount, double timeSinceStart) {
        s_deltaTime = deltaTime;
        s_frameCount = frameCount;
        s_timeSinceStart = timeSinceStart;
    }

    static inline float s_deltaTime = 0.0f; // seconds
    static inline int s_frameCount = 0;
    static inline double s_timeSinceStart = 0.0; // seconds, accumulated in double so long runs stay exact
    static inline int s_targetFrameRate = 60;    // frames per second
};
