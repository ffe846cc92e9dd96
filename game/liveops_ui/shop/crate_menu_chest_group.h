// The chest of the crate screen that opens on one piece: a blue chest for common crates, a purple one for the others,
// which shakes, squashes and throws its door open in a burst, and then shows the piece with its name and quality.
#pragma once

#include "engine/scene/component.h"
#include "game/data/liveops/crate_type.h"

#include <optional>
#include <string>

class EquipmentMenuItem;
class Text;

class CrateMenuChestGroup final : public Component {
public:
    // One chest model, with its two doors and its burst. Making it shows the model.
    struct Chest {
        explicit Chest(SceneObject& model);

        Ref<SceneObject> chestObject;
        Ref<SceneObject> openedDoor;
        Ref<SceneObject> closedDoor;
        Ref<SceneObject> particle;
    };

    // The sound of a chest that opens on a piece of that quality.
    static std::string GetOpenSoundKey(EquipmentQuality quality);

    void Describe(Fields& fields) override;

    // Readies the closed chest of that crate over the tile, which stays hidden until the door opens.
    void Init(EquipmentMenuItem& equipmentMenuItem, CrateType crateType);
    // In real time. A skip of the screen meanwhile clears the chest instead of opening it.
    Routine ShowChestAnimation();
    // Takes the tile back and hides everything.
    void ResetChests();

private:
    Ref<SceneObject> blueChest;
    Ref<SceneObject> purpleChest;
    Ref<SceneObject> itemPosition;
    Ref<Text> nameText;
    Ref<Text> qualityText;
    CrateType crateType = CrateType::COMMON;
    Ref<EquipmentMenuItem> equipmentMenuItem;
    std::optional<Chest> chest;
    Ref<SceneObject> shadow;
    std::string openSoundKey;
};
