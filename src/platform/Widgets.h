#pragma once
// The interface widgets: include this one header for labels, the integer formatter, buttons, sliders,
// images and the grayscale effect. Every widget is a component with its rectangle on the screen (Widget.h).

#include "platform/Button.h"
#include "platform/GrayscaleEffect.h"
#include "platform/Image.h"
#include "platform/IntText.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Widget.h"
