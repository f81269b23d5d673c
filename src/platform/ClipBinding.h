#pragma once
// One clip bound to the nodes it animates below a root object: each track's path is resolved to a transform
// once, so that sampling walks a flat array. Used by AnimationPlayer and by Animator states that play a clip.

#include <memory>
#include <vector>

class AnimationClip;
class SceneObject;
class Transform;

class ClipBinding {
public:
    explicit ClipBinding(std::shared_ptr<const AnimationClip> clip); // clip must not be null
    const AnimationClip& Clip() const { return *_clip; }

    // Resolves every track's path below `root` (inactive nodes included). A path that names no node is
    // logged once and its track is skipped when sampling. May be called again to follow a changed hierarchy.
    void Bind(SceneObject& root);
    bool IsBound() const { return _bound; }

    // Poses the bound nodes at `normalizedTime` of the clip, clamped to 0..1. Allocation-free.
    // Must be bound first (asserted).
    void Sample(float normalizedTime) const;

private:
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Transform*> _targets; // one per track; null where the path names no node
    bool _bound = false;
};
