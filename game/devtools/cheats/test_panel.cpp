/*
 * Fills a panel with cheat buttons when the component starts. Each button is cloned from one
 * template under a common parent, and a click sends its command to CheatManager.
 */
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/devtools/cheats/cheat_manager.h"

// A button for each of the cheats that testers need most.
class TestPanel final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("buttonTemplate", buttonTemplate); }

    void Start() override {
        Object().Get<CanvasGroup>().SetAlpha(1);
        buttonsParent = Object().Child("Panel/Buttons");
        // Children already under the parent go first, so that the panel ends up with just the
        // buttons added below.
        VSceneObject::DestroyAllChildren(*buttonsParent);
        AddButton("God Mode", "god");
        AddButton("Win", "win");
        AddButton("Lose", "death");
        AddButton("Upgrade", "u");
        // The command counts in seconds, so 119 lands one second before the time on the label.
        AddButton("02:00", "story 119");
        AddButton("04:00", "story 239");
        AddButton("06:00", "story 359");
        AddButton("08:00", "story 479");
    }

private:
    void AddButton(const std::string& name, const std::string& cheat) {
        SceneObject& button = buttonTemplate->Instantiate(buttonsParent.Get());
        button.SetName(name);
        button.Get<Text>("Text").SetText(name);
        // The command is captured by value, because a click comes long after this call's reference
        // parameter has ended.
        button.Get<Button>().onClick.AddListener(this, [cheat] { CheatManager::Instance().RunCheat(cheat); });
    }

    TemplateRef buttonTemplate = nullptr;
    Ref<SceneObject> buttonsParent;
};

REGISTER_COMPONENT(TestPanel);
