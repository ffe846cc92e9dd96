#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/data/config/config_file.h"

// Loads the configs together with the scene that lists it, so that a mistake in one of them stops the start-up like a
// mistake in the scene itself, instead of showing up in the middle of a run.
class ConfigLoader final : public Component {
public:
    void Describe(Fields& fields) override {
        if (fields.IsLoading()) ConfigFileBase::LoadAll();
    }
};

REGISTER_COMPONENT(ConfigLoader);
