#include "ui/UICoinsCountText.h"

#include "economy/CoinsManager.h"

void UICoinsCountText::OnEnable() {
    CoinsManager::OnCoinsCountChanged.Subscribe<&UICoinsCountText::OnCoinsCountChanged>(this);
}

void UICoinsCountText::OnDisable() {
    CoinsManager::OnCoinsCountChanged.Unsubscribe<&UICoinsCountText::OnCoinsCountChanged>(this);
}

// Through the overridable operation, so a readout derived from this one shows the balance its own way.
void UICoinsCountText::OnCoinsCountChanged(int coins) {
    UpdateText(coins);
}
