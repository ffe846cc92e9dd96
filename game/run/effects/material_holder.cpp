#include "engine/assets/fields.h"
#include "engine/render/models/model_renderer.h"

// Gives the listed models materials of their own, so that they can be tinted apart from others of their kind.
class MaterialHolder final : public Component {
public:
    void Describe(Fields& fields) override { fields("meshes", meshes); }

    void OnCreate() override {
        for (const Ref<ModelRenderer>& mesh : meshes) mesh->OwnMaterial();
    }

private:
    std::vector<Ref<ModelRenderer>> meshes;
};

REGISTER_COMPONENT(MaterialHolder);
