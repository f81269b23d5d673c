/*
 * Finds the sibling Image on each call, keeping no pointer.
 */
#include "platform/GrayscaleEffect.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"

Image* GrayscaleEffect::Target() const { return Get<Image>(); }
