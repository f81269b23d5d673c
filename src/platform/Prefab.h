#pragma once
// A template object: a function that builds an object's components and fields (and may create children).
// Scene::Instantiate(prefab, parent) makes a new object, runs the prefab on it, and only then wakes
// everything the prefab built, like a scene (OnCreate for all, then OnEnable for all). Pools, the booster
// timers and the scene builder use prefabs. A prefab must not capture references that die before it is run.

#include <functional>

class SceneObject;

using Prefab = std::function<void(SceneObject&)>;
