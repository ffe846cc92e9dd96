/*
 * Links a slider to a variable: OnSliderChange shows the new value and passes it to the setter
 * given in SetVariable.
 */
#include "framework/core/debug/overlays/tunable.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"

REGISTER_COMPONENT(Tunable);

namespace {
constexpr const char* FLOAT_FORMAT = "{0:0.00}";
}

void Tunable::Describe(Fields& fields) {
    fields.Action("OnSliderChange", this, &Tunable::OnSliderChange);
}

void Tunable::SetVariable(std::string name, Setter newSetter, float value, float min, float max) {
    // New bounds may move the slider, which is no choice of the developer's.
    setter = nullptr;
    Slider& slider = Object().Get<Slider>("Slider");
    slider.SetBounds(min, max);
    setter = std::move(newSetter);
    slider.SetValue(value);

    Object().Get<Text>("Name").SetText(std::move(name));
    ShowNumber("Min", min);
    ShowNumber("Max", max);
    // The number is read back from the slider, so the text agrees with the handle even if the
    // slider did not take the value as given.
    ShowNumber("Value", slider.GetValue());
}

void Tunable::OnSliderChange(float value) {
    // The setter is empty before the first SetVariable and while the bounds change.
    if (!setter) return;
    ShowNumber("Value", value);
    setter(value);
}

std::string Tunable::GetSummary() const {
    // The summary is put together from the shown texts, so it has their two decimals: 1.234 is
    // shared as "1.23".
    return Object().Get<Text>("Name").GetText() + ": " + Object().Get<Text>("Value").GetText();
}

void Tunable::ShowNumber(std::string_view child, float number) {
    Object().Get<Text>(child).SetText(Format(FLOAT_FORMAT, number));
}
