#pragma once
// Marks an upgrade's row in the upgrade panel. It has no behaviour of its own: the row's UpgradableItem does
// the work.

#include "platform/Component.h"

class UIUpgradableItem : public Component {};
