// One row of the TunableManager's panel: "Slider" with the texts "Name", "Value", "Min" and "Max".
#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

class Tunable final : public Component {
public:
    using Setter = std::function<void(float)>;

    void Describe(Fields& fields) override;

    void SetVariable(std::string name, Setter newSetter, float value, float min, float max);
    void OnSliderChange(float value);
    // "Speed: 1.50".
    std::string GetSummary() const;

private:
    void ShowNumber(std::string_view child, float number);

    Setter setter;
};
