/*
 * Fills one row of the evolve tree and passes its presses on. Init copies the row's data and picks
 * the odd or even layout, and the later child lookups go through that chosen parent. The list
 * refills rows with other data, so Init sets each state anew.
 */
#include "game/menus/evolve/evolve_menu_row.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/text.h"
#include "game/menus/evolve/evolve_menu.h"
#include "game/menus/evolve/regular_evolve_element.h"

REGISTER_COMPONENT(EvolveMenuRow);

void EvolveMenuRow::Describe(Fields& fields) {
    fields.Action("OnRegularPressed", this, &EvolveMenuRow::OnRegularPressed);
}

void EvolveMenuRow::Init(const EvolveRowUiData& shown) {
    data = shown;
    const bool odd = data.level % 2 == 1;
    Object().Child("Odd").SetActive(odd);
    Object().Child("Even").SetActive(!odd);
    parent = Object().Child(odd ? "Odd" : "Even");

    ShowDelimiter("DelimiterActive", EvolveRowLockState::UNLOCKED);
    ShowDelimiter("DelimiterInactive", EvolveRowLockState::LOCKED);
    ShowDelimiter("DelimiterLocked", EvolveRowLockState::LAST_UNLOCKED);
    for (int index = 0; const EvolveRegularUiData& node : data.regulars) {
        parent->Child("Regular").Child(index).Get<RegularEvolveElement>().Init(node);
        // A link is lit for bought nodes and for the next one to buy.
        parent->Child("Links").Child(index).Get<Box>().SetPalette(node.purchased || node.purchasable ? "primary"
                                                                                                     : "control");
        ++index;
    }
}

void EvolveMenuRow::ShowDelimiter(const char* name, EvolveRowLockState lockState) {
    SceneObject& delimiter = parent->Child(name);
    // At most one of the three delimiters matches the lock state, and the last row shows none. A
    // row of level 4 is labelled 5.
    delimiter.SetActive(data.lockState == lockState && !data.lastRow);
    delimiter.Get<Text>("LevelText").SetText(std::to_string(data.level + 1));
}

void EvolveMenuRow::OnRegularPressed(int index) {
    auto& button = parent->Child("Regular").Child(index).Get<RegularEvolveElement>();
    EvolveMenu::Instance().OnRegularPressed(data.regulars.at(index), button);
    // Comes after the menu's call, which hides the previous selection; that may be this same
    // button.
    button.OnInfoShow();
}
