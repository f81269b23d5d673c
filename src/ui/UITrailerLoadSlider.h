#pragma once
// The trailer's fill slider. It listens to nothing: the trailer sets its fill fraction after every pass.

#include "ui/UISliderInfo.h"

class UITrailerLoadSlider : public UISliderInfo {};
