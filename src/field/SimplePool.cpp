/*
 * Keeps each copy in one list for good, handed out or not. A copy counts as free while its own
 * active flag is off, so two requests without activating the first result return the same object.
 */
#include "field/SimplePool.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

#include <cassert>

void SimplePool::OnCreate() {
    if (_autoGenerate) GeneratePool();
}

void SimplePool::GeneratePool(int count) {
    for (int i = 0; i < count; ++i) MakeCopy();
}

SceneObject& SimplePool::GetCopyFromPool() {
    for (SceneObject* copy : _pool)
        if (!copy->ActiveSelf()) return *copy;
    return MakeCopy();
}

SceneObject& SimplePool::GetCopyFromPool(int index) {
    assert(index >= 0 && "SimplePool: a copy index is 0 or more");
    // With 10 copies, index 25 adds a single copy, at index 10.
    if (static_cast<size_t>(index) < _pool.size()) return *_pool[static_cast<size_t>(index)];
    return MakeCopy();
}

SceneObject& SimplePool::MakeCopy() {
    assert(_template && "SimplePool: no template to copy");
    SceneObject& copy = Object().GetScene().Instantiate(_template, &Object());
    _pool.push_back(&copy);
    return copy;
}
