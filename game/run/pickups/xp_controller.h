// An experience gem. Further drops nearby may be merged into it, up to a limit.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/data/run/xp_types.h"
#include "game/run/pickups/collectible_kind.h"

#include <string>

class ModelRenderer;
class Sprite;

class XpController final : public CollectibleKind {
public:
    static constexpr float MAX_ADITIONAL_VALUE_FACTOR = 5;

    void Init(XpType type, XpColor color, XpSize size, float gemValue);
    XpType GetXpType() const { return xpType; }
    // Compares what was merged with the gem's own value: one worth 2 accepts more while less than
    // 10 has been added. The test comes before the addition, so the last drop may carry the sum
    // past that. Before Init both are 0, the quotient is not a number, and the answer is no.
    bool CanAddAdditionalValue() const { return additionalValueFromMerged / value < MAX_ADITIONAL_VALUE_FACTOR; }
    void AddAdditionalValue(float extra) { additionalValueFromMerged += extra; }

    void Describe(Fields& fields) override;
    void OnCollect() override;

private:
    struct Look {
        XpColor color = XpColor::GREEN;
        std::string model;
        Color glow;
        bool glints = false;

        void Describe(Fields& fields);
    };

    const Look& LookOf(XpColor color) const;
    float ScaleOf(XpSize size) const;

    // Searched in order by color; the first also serves a color that has no look.
    std::vector<Look> looks; // green first
    float smallScale = 1;
    float bigScale = 1;
    Ref<ModelRenderer> model;
    Ref<Sprite> glow;
    Ref<Sprite> glint;

    XpType xpType = XpType::UNKNOWN;
    float value = 0;
    float additionalValueFromMerged = 0;
};
