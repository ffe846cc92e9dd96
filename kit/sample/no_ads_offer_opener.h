// The settings' no-ads row of the sample: its button opens the no-ads dialog.
#pragma once

#include "engine/scene/component.h"

class NoAdsOfferOpener final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPressed();
};
