#pragma once
// The trailer's load counter. It listens to nothing: the trailer writes its load here after every pass.

#include "ui/UITextInfo.h"

class UICollectedGrassText : public UITextInfo {};
