// The counter of the coins collected in this run.
#pragma once

#include "framework/core/ui/ui_element.h"

class Text;

class CoinGroup final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

private:
    void Start() override;
    void UpdateCoinCount(int count);

    Ref<Text> coinText;
};
