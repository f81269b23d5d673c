/*
 * Builds a layer bit mask from a list of layer numbers.
 */
#include "platform/LayerMask.h"

#include "platform/Log.h"

#include <string>

LayerMask LayerMask::GetMask(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) {
        if (layer < 0 || layer > 31) {
            Log::Warning("Physics",
                         "layer " + std::to_string(layer) + " is outside 0..31 and left out of the mask");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; duplicates change nothing.
        mask.value |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}
