#pragma once
// The runtime the game runs on: include this one header for objects,
// components, transforms, time, routines and prefabs.
//
//   Scene scene;
//   SceneObject& vehicle = scene.CreateObject("Vehicle");   // built, not yet woken
//   vehicle.Add<PlayerMove>()._speed = 3.0f;                  // authored fields are public members
//   scene.Wake();                                             // OnCreate all, then OnEnable all
//   scene.Step(1.0f / 60.0f);                                 // OnStart, physics, OnUpdate, routines, ...
//
// Runtime holds the process-wide exception policy: an exception escaping a callback or a routine is logged
// (Log::Error, source "Runtime", with the object's name and the callback's) and the frame goes on with the
// next component; a routine that threw ends. SetRethrowExceptions(true) makes it propagate out of the call
// that ran the callback instead (tests/TestMain.cpp turns it on for the tests).

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <exception>
#include <string_view>

class Runtime {
public:
    static void SetRethrowExceptions(bool rethrow) { s_rethrow = rethrow; }
    static bool RethrowExceptions() { return s_rethrow; }

    // Handles an exception that escaped `callback` of an object named `objectName`: rethrows it when
    // rethrowing is on, otherwise logs it and returns.
    static void HandleException(std::string_view objectName, std::string_view callback,
                                std::exception_ptr error);

private:
    static inline bool s_rethrow = false;
};
