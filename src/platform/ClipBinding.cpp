/*
 * Bind turns each track's path into a transform pointer, and Sample applies the tracks through
 * those pointers. Tracks and targets share an index, so Bind has to come before Sample, and again
 * once bound nodes are replaced, since the pointers are not owned.
 */
#include "platform/ClipBinding.h"

#include "platform/AnimationClip.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

namespace {
SceneObject* ChildNamed(SceneObject& parent, std::string_view name) {
    // Looks at direct children only; among duplicate names the first one wins.
    for (SceneObject* child : parent.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

// "" is the root itself; otherwise child names separated by '/'.
SceneObject* Resolve(SceneObject& root, std::string_view path) {
    SceneObject* node = &root;
    while (node && !path.empty()) {
        // For "Arm/Hand" the first pass finds Arm and leaves "Hand"; with no slash left, substr
        // takes the whole rest and the path becomes empty, ending the loop.
        size_t slash = path.find('/');
        node = ChildNamed(*node, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}
} // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {
    assert(_clip && "ClipBinding: a binding needs a clip");
    _targets.resize(_clip->Tracks().size(), nullptr);
}

void ClipBinding::Bind(SceneObject& root) {
    const auto& tracks = _clip->Tracks();
    // Clears every target first, so a rebind keeps no pointer for a path that no longer resolves.
    _targets.assign(tracks.size(), nullptr);
    for (size_t i = 0; i < tracks.size(); ++i) {
        SceneObject* node = Resolve(root, tracks[i].Path());
        if (node) {
            _targets[i] = &node->GetTransform();
            continue;
        }
        std::string message = "clip '";
        message.append(_clip->Name()).append("' on '").append(root.Name()).append("': no node at path '");
        message.append(tracks[i].Path()).append("'; that track is skipped");
        Log::Warning("Animation", message);
    }
    _bound = true;
}

void ClipBinding::Sample(float normalizedTime) const {
    assert(_bound && "ClipBinding::Sample: Bind the clip to its object first");
    // A normalized time of 0.5 in a clip of length 2 samples at 1.
    float time = Mathf::Clamp01(normalizedTime) * _clip->Length();
    const auto& tracks = _clip->Tracks();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (_targets[i]) tracks[i].Apply(time, *_targets[i]);
}
