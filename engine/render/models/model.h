// A figure or prop from data/models: shapes, gathered into parts that can move. It is read when first asked for, and
// its triangles are built when first needed. docs/formats/models.md describes the files.
//
// Everything here is in the file's space: y up, z out of the face, and +x to the right of someone who looks at that
// face, which is the -x of the object that shows it.
#pragma once

#include "engine/render/models/shape.h"

#include <memory>
#include <string>
#include <string_view>

struct DataNode;
struct ModelMesh;

struct ModelPart {
    std::string name;
    int parent = -1; // always an earlier part
    Vec3 pivot{0};
    Vec3 rotation{0}; // degrees, at rest
    Vec3 swing{0};    // degrees to either side
    float phase = 0;  // cycles
    // A mirror image has its original's numbers, and takes a pose as the mirror image of that pose.
    bool mirrored = false;
};

class Model final {
public:
    // Part 0 is the whole model. The mirror image of the part "leg" is "leg.mirror".
    static constexpr std::string_view ROOT_PART = "root";
    static constexpr std::string_view MIRROR_SUFFIX = ".mirror";

    // By the file's stem. Throws DataError for an unknown or faulty model.
    static const Model& Get(std::string_view id);
    // In the order of their paths.
    static std::vector<std::string> AllIds();

    // From a <model> element.
    Model(std::string id, const DataNode& definition);
    ~Model();

    // -1 when there is none.
    int FindPart(std::string_view name) const;
    const ModelMesh& Mesh() const;
    // With about a third fewer triangles, which nobody misses in a packed crowd.
    const ModelMesh& CoarseMesh() const;

    std::string id;
    float scale = 1;
    float hover = 0;      // height above its object, before scaling
    float shadow = 0.8f;  // radius, before scaling
    float flash = 1;      // how white a full exposure makes it
    bool buried = false;  // what lies below the ground is hidden
    float squash = 0.04f; // share of its height by which it bobs
    float rate = 2;       // cycles of the swing a second
    std::vector<ModelPart> parts;
    std::vector<Shape> shapes;

private:
    mutable std::unique_ptr<ModelMesh> mesh;
    mutable std::unique_ptr<ModelMesh> coarseMesh;
};

// A field that names a model. It is checked as it loads; an empty name gives null.
void ReadValue(const DataNode& node, const Model*& model);
