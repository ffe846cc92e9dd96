// The part of AdManager that keeps a banner on the screen, until the no-ads offer is taken.
#pragma once

#include "engine/routines/routine.h"

class Component;

class BannerPacer final {
public:
    // The owner runs the routines.
    explicit BannerPacer(Component& owner) : owner(owner) {}

    // Once the provider is ready.
    void Begin();
    // At each start of the game scene: every n-th gives way to a cross-promotion.
    void UpdateBannerAdVisibility();
    void HideBannerAd();

private:
    Routine UpdateBannerAds();
    Routine RefreshBannerAds();
    void LoadBannerAd();
    void OnLoadOver(bool loaded);
    void RemoveFromScreen();

    Component& owner;
    RoutineHandle updating;
    int initCount = 0; // scene starts
    bool bannerAdLoading = false;
    bool bannerAdVisible = false;
    bool overrideHideBannerAd = false; // a cross-promotion has its place
};
