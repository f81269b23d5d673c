#pragma once
// The particle service: include this one header for particle effects.

#include "platform/ParticleSystem.h"
