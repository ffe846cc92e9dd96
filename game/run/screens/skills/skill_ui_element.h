// The base of a pooled widget that presents one skill: its name, description, icon and level stars. The level-up cards
// and the chest's rows are its two kinds.
#pragma once

#include "framework/core/pools/reusable_object.h"
#include "game/data/skills/skill_types.h"

#include <string>
#include <string_view>

class Graphic;
class Image;
class Text;

class SkillUiElement : public ReusableObject {
public:
    void Describe(Fields& fields) override;

    // Takes on the colours and the label of that kind.
    virtual void SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster);
    void SetText(std::string name, std::string description);
    void SetIcon(std::string_view icon);
    // Lights a star for each level, or the one star of an evolved weapon. With `blink`, the last of them blinks.
    void SetLevel(int level, bool isEvo, bool blink);

protected:
    Ref<Image> iconImage;
    Ref<SceneObject> stars;
    Ref<Graphic> targetStar; // the one that blinks, if any

private:
    void BlinkingStar(Graphic& star);

    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<SceneObject> weaponIcon;
    Ref<SceneObject> boosterIcon;
};
