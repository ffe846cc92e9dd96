/*
 * Fills and moves the merge page's description panel. AppearDisplayPanel resets it and slides it
 * in with a title, SetDisplayPanel fills in the result and the pieces still required, and Success
 * or ResetPanel brings back the prompt. The panel and its requirement line move separately, each
 * with its own tween. The public methods that touch the children call FindChildren first, directly
 * or through another, so they also work before Start.
 */
#include "game/menus/equipment/equipment_menu_display_panel.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"

#include <array>
#include <cstdio>
#include <stdexcept>

REGISTER_COMPONENT(EquipmentMenuDisplayPanel);

namespace {

// Real seconds
constexpr float SLIDE_DURATION = 0.5f;
constexpr float REQUIRED_SLIDE_DURATION = 0.3f;

// Clamping keeps the result within 0 to 255, and so within two hex digits; 0.5 becomes 127.5,
// rounds to 128 and prints as 80.
int Channel(float share) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

} // namespace

std::string EquipmentMenuDisplayPanel::GetColoredString(const std::string& text, Color color) {
    // Six digits and the terminating zero. A color of 1, 0.5, 0 gives FF8000; alpha is left out.
    std::array<char, 7> hex{};
    std::snprintf(hex.data(), hex.size(), "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return "<color=#" + std::string(hex.data()) + ">" + text + "</color>";
}

std::string EquipmentMenuDisplayPanel::GetFunctionTitle(EquipmentFunction function) {
    switch (function) {
    case EquipmentFunction::DEFENSIVE: return "HP";
    case EquipmentFunction::OFFENSIVE: return "Attack";
    }
    // Reached only by a value outside the enum's two names, since both cases return.
    throw std::out_of_range("function");
}

std::string EquipmentMenuDisplayPanel::GetPlural(const std::string& word, int count) {
    // Zero counts as singular here, like one.
    if (count < 2) return word;
    if (word.ends_with('y')) return word.substr(0, word.size() - 1) + "ies";
    for (const char* ending : {"s", "x", "z", "ch", "sh"})
        if (word.ends_with(ending)) return word + "es";
    return word + "s";
}

std::string EquipmentMenuDisplayPanel::SelectText() {
    return LocalizationUtils::GetLocalizedString("SecondaryMenus", "merge-menu.select", "Select equipment to merge!");
}

void EquipmentMenuDisplayPanel::FindChildren() {
    // `title` doubles as the mark that the search is done, which is why it is set last.
    if (title) return;
    levelDescription = Object().Child("Panel/TextGroup/LevelDescription");
    functionDescription = Object().Child("Panel/TextGroup/FunctionDescription");
    displayPanel = Object().Get<RectTransform>();
    requiredDescription = Object().Get<RectTransform>("RequiredDescription");
    title = Object().Get<Text>("Panel/TextGroup/Title");
}

void EquipmentMenuDisplayPanel::AppearDisplayPanel(const std::string& text) {
    FindChildren();
    title->SetText(text);
    // Has to come before the slide: it puts the panel at its hidden height and kills the tweens on
    // it, which would include the new one. The title set above is not touched by it.
    ResetDisplayPanel();
    Tween::MoveAnchored(*displayPanel, Axis::Y, SHOWN_Y, SLIDE_DURATION).RealTime();
}

void EquipmentMenuDisplayPanel::ResetDisplayPanel() {
    FindChildren();
    levelDescription->SetActive(false);
    functionDescription->SetActive(false);
    requiredDescription->SetAnchoredPosition({requiredDescription->GetAnchoredPosition().x, REQUIRED_OUT_Y});
    displayPanel->SetAnchoredPosition({displayPanel->GetAnchoredPosition().x, HIDDEN_Y});
    Tween::KillAll(*displayPanel);
}

// Unlike ResetDisplayPanel, this leaves the panel itself where it stands and puts back only the
// texts and the requirement line.
void EquipmentMenuDisplayPanel::ResetPanel() {
    Success();
    requiredDescription->SetAnchoredPosition({requiredDescription->GetAnchoredPosition().x, REQUIRED_OUT_Y});
}

void EquipmentMenuDisplayPanel::Success() {
    FindChildren();
    title->SetText(SelectText());
    levelDescription->SetActive(false);
    functionDescription->SetActive(false);
}

void EquipmentMenuDisplayPanel::SetDisplayPanel(const EquipmentMergeMenuUiData& shown, int equipmentIdsCount,
                                                Color color) {
    FindChildren();
    // Without a result or a main piece there is nothing to compare, and the panel keeps what it
    // showed before.
    if (!shown.next || shown.selections.empty()) return;
    const EquipmentUiItem& next = *shown.next;
    // The first selection is the main piece; it gives the "Current" numbers, and the result gives
    // the "Next" ones.
    const EquipmentUiItem& main = shown.selections.front();
    title->SetText(next.name);
    levelDescription->SetActive(true);
    levelDescription->Get<Text>("Current").SetText(std::to_string(main.functionMaxLevel));
    levelDescription->Get<Text>("Next").SetText(std::to_string(next.functionMaxLevel));
    functionDescription->SetActive(true);
    functionDescription->Get<Text>("Title").SetText(GetFunctionTitle(next.function));
    functionDescription->Get<Text>("Current").SetText(std::to_string(main.functionValue));
    functionDescription->Get<Text>("Next").SetText(std::to_string(next.functionValue));
    // With 3 slots and a count of 1 this asks for 2 more. The size is cast before the subtraction,
    // which would otherwise be unsigned and could not go below zero. The name is the result's, but
    // the quality is the main piece's.
    SetRequiredDescription(next.name, static_cast<int>(shown.slots.size()) - equipmentIdsCount, main.GetQualityName(),
                           color);
}

void EquipmentMenuDisplayPanel::SetRequiredDescription(const std::string& name, int requiredNum,
                                                       const std::string& equipmentQuality, Color color) {
    const std::string requirement = Format("{0} x {1}", requiredNum, GetColoredString(equipmentQuality, color));
    const std::string plural = GetPlural(name, requiredNum);
    requiredDescription->Object().Get<Text>("Text").SetText(LocalizationUtils::GetLocalizedString(
        "SecondaryMenus", "merge-menu.required", Format("Required: {0} {1}", requirement, plural),
        Named("requirement", requirement), Named("name", plural)));
    // An earlier slide of this line may still be running, and would pull it away from the position
    // set below.
    Tween::KillAll(*requiredDescription);
    // Nothing more is required, so the line slides out from wherever it is. Any other number puts
    // it back at the start and slides it in again, so the slide replays at each change.
    if (requiredNum == 0) {
        Tween::MoveAnchored(*requiredDescription, Axis::Y, REQUIRED_OUT_Y, REQUIRED_SLIDE_DURATION).RealTime();
        return;
    }
    requiredDescription->SetAnchoredPosition({requiredDescription->GetAnchoredPosition().x, REQUIRED_OUT_Y});
    Tween::MoveAnchored(*requiredDescription, Axis::Y, REQUIRED_IN_Y, REQUIRED_SLIDE_DURATION).RealTime();
}
