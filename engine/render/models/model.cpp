/*
 * Caches models by id in a map whose entries do not move, so a reference from Get stays valid
 * while others are loaded. Each of the two meshes is built from the shapes on the first call for
 * it and then kept.
 */
#include "engine/render/models/model.h"

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"
#include "engine/render/models/model_mesh.h"
#include "engine/render/models/model_reader.h"

#include <algorithm>
#include <map>

namespace {

AppStatic<std::map<std::string, Model, std::less<>>> loaded;

// Checking a name does not load the model.
const Catalog MODELS("model", [](std::string_view id) { return loaded->contains(id) || FindModelDefinition(id); });

} // namespace

const Model& Model::Get(std::string_view id) {
    if (const auto found = loaded->find(id); found != loaded->end()) return found->second;
    const DataNode* definition = FindModelDefinition(id);
    if (!definition) throw DataError("no model \"" + std::string(id) + '"');
    // The model is constructed inside its map entry; if its constructor throws, nothing is added.
    return loaded->try_emplace(std::string(id), std::string(id), *definition).first->second;
}

std::vector<std::string> Model::AllIds() {
    std::vector<std::string> ids;
    for (const std::string& path : DataFiles::List("models", ".xml")) ids.emplace_back(DataFiles::Stem(path));
    return ids;
}

Model::Model(std::string id, const DataNode& definition) : id(std::move(id)) {
    ReadModel(definition, *this);
}

// The header only declares ModelMesh, and unique_ptr needs the complete type to delete it.
Model::~Model() = default;

int Model::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &ModelPart::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

const ModelMesh& Model::Mesh() const {
    // The shapes must be final by now: later changes to them would not rebuild the mesh.
    if (!mesh) mesh = std::make_unique<ModelMesh>(shapes);
    return *mesh;
}

const ModelMesh& Model::CoarseMesh() const {
    constexpr float DETAIL = 0.5f;
    if (!coarseMesh) coarseMesh = std::make_unique<ModelMesh>(shapes, DETAIL);
    return *coarseMesh;
}

void ReadValue(const DataNode& node, const Model*& model) {
    if (!node.text.empty()) Catalog::Require("model", node.text, node.place);
    model = node.text.empty() ? nullptr : &Model::Get(node.text);
}
