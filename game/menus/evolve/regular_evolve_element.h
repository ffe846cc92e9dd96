// One node of the evolve tree: bought, open or locked. The next one to buy glows and wears a badge.
#pragma once

#include "engine/scene/component.h"

struct EvolveRegularUiData;

class RegularEvolveElement final : public Component {
public:
    void Init(const EvolveRegularUiData& data);
    // The badge makes way for the node's info panel.
    void OnInfoShow() { SetBadge(false, false); }
    void OnInfoHide() { SetBadge(notificationActive, false); }
    void PlayPurchase(float realSeconds);

private:
    void SetBadge(bool showing, bool animated);

    bool notificationActive = false;
};
