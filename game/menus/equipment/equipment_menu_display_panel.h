// The merge page's panel that says what the chosen merge gives: the result's name, its level cap and stat beside the
// main piece's, and how many more pieces of which quality it needs.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/data/ui/equipment_ui_data.h"

class RectTransform;
class Text;

class EquipmentMenuDisplayPanel final : public Component {
public:
    static constexpr float SHOWN_Y = 35;   // canvas units
    static constexpr float HIDDEN_Y = 265; // above the page
    static constexpr float REQUIRED_IN_Y = -131;
    static constexpr float REQUIRED_OUT_Y = -94;

    // "<color=#RRGGBB>text</color>"
    static std::string GetColoredString(const std::string& text, Color color);
    // "HP" or "Attack". Throws for a value that is neither function.
    static std::string GetFunctionTitle(EquipmentFunction function);
    // English plurals: Battery, Batteries; Box, Boxes; Helmet, Helmets.
    static std::string GetPlural(const std::string& word, int count);

    // Slides in from the top with this title.
    void AppearDisplayPanel(const std::string& text);
    void ResetDisplayPanel();
    // Back to the prompt, in place.
    void ResetPanel();
    void Success();
    void SetDisplayPanel(const EquipmentMergeMenuUiData& shown, int equipmentIdsCount, Color color);

private:
    void Start() override { FindChildren(); }
    void FindChildren();
    void SetRequiredDescription(const std::string& name, int requiredNum, const std::string& equipmentQuality,
                                Color color);
    static std::string SelectText();

    Ref<SceneObject> levelDescription;
    Ref<SceneObject> functionDescription;
    Ref<RectTransform> displayPanel;
    Ref<RectTransform> requiredDescription;
    Ref<Text> title;
};
