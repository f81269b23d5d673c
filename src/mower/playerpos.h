#pragma once
// Publishes the position of its node to every shader each frame, as the global vector "_PlayerPos"
// (x, y, z, 0); the grass shaders bend the blades away from it. Ticked by the update dispatch rather than
// the component loop, so it runs before the frame's updates.

#include "platform/Component.h"
#include "platform/Shader.h"

class playerpos : public Component {
public:
    static constexpr const char* _playerPos = "_PlayerPos"; // the shader-global vector's name

    void OnEnable() override;
    void OnDisable() override;

    // The per-frame hook.
    void Tick();

private:
    PropertyId _playerPosId{_playerPos}; // resolved once, so the hook does no name lookup
};
