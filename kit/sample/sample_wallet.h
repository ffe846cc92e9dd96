// The sample's gem balance. It lives for the launch: packs are credited when they are bought, ad gems when the screens
// say that an ad has paid, and a bonus round's gems when it ends.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string_view>

class SampleWallet final : public Component, public Singleton<SampleWallet> {
public:
    int Gems() const { return gems; }
    void Add(int amount);

private:
    void Start() override;
    void OnPurchased(std::string_view productId);

    int gems = 0;
};
