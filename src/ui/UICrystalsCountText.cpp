#include "ui/UICrystalsCountText.h"

#include "economy/CrystalsManager.h"

void UICrystalsCountText::OnEnable() {
    CrystalsManager::OnCrystalsCountChanged.Subscribe<&UICrystalsCountText::OnCrystalsCountChanged>(this);
}

void UICrystalsCountText::OnDisable() {
    CrystalsManager::OnCrystalsCountChanged.Unsubscribe<&UICrystalsCountText::OnCrystalsCountChanged>(this);
}

// Through the overridable operation, so a readout derived from this one shows the balance its own way.
void UICrystalsCountText::OnCrystalsCountChanged(int crystals) {
    UpdateText(crystals);
}
