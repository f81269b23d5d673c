#pragma once
// The rendering service as game code sees it: CPU textures, sprites, materials, shader properties and mesh
// renderers. Drawing itself lives in src/render/, which polls these for what changed.

#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Shader.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
