/*
 * Both lookups read the same dictionary and differ in how they report a missing kind.
 */
#include "economy/GrassCostInfo.h"

float GrassCostInfo::Item(GrassLevel grassLevel) const {
    return grassPrice[grassLevel];
}

bool GrassCostInfo::TryGetPrice(GrassLevel grassLevel, float& price) const {
    return grassPrice.TryGetValue(grassLevel, price);
}
