/*
 * Switches the children of a pooled place rather than the place itself, and fills its texts and
 * chest icon; filling the texts switches the children on first, since the place may have been
 * empty in its last use.
 */
#include "game/liveops_ui/chests/chapter_chest_ui_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ChapterChestUiElement);

void ChapterChestUiElement::Init(bool empty) {
    for (SceneObject* child : Object().Children()) child->SetActive(!empty);
}

void ChapterChestUiElement::Init(std::string text, std::string title) {
    Init(false);
    Object().Get<Text>("Text").SetText(std::move(text));
    Object().Get<Text>("Title/Text").SetText(std::move(title));
}

void ChapterChestUiElement::ShowChest(bool isFinal, bool isClaimed) {
    // The icon name is put together from both flags: a final, claimed chest gives
    // "chest-violet-open".
    const std::string closed = isFinal ? "chest-violet" : "chest";
    Object().Get<Image>("Chest").SetIcon(isClaimed ? closed + "-open" : closed);
}
