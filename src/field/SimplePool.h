#pragma once
// A general pool of copies of a template object, made under the pool's node. It hands out copies whose own
// active flag is off and grows by one copy when none is left; it never activates what it hands out.

#include "platform/Component.h"
#include "platform/Prefab.h"

#include <vector>

class SceneObject;

class SimplePool : public Component {
public:
    int _poolSize = 10;        // copies made by GeneratePool()
    Prefab _template;          // builds one copy (authored to build it inactive)
    bool _autoGenerate = true; // make _poolSize copies at creation

    void GeneratePool() { GeneratePool(_poolSize); }
    // Makes `count` more copies under the pool's node, appended in creation order.
    void GeneratePool(int count);

    // The first copy whose own active flag is off; a new copy when every one is active.
    SceneObject& GetCopyFromPool();
    // Copy `index` whatever its state, or a new copy when index is past the last one. index >= 0.
    SceneObject& GetCopyFromPool(int index);

    const std::vector<SceneObject*>& Copies() const { return _pool; }

    void OnCreate() override;

private:
    SceneObject& MakeCopy();

    std::vector<SceneObject*> _pool; // creation order
};
