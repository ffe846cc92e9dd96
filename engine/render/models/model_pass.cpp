#include "engine/render/models/model_pass.h"

#include "engine/render/key_light.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_mesh.h"
#include "engine/render/models/model_paint.h"
#include "engine/render/outline_pass.h"
#include "engine/render/render_view.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr int MATRICES_PER_ROW = 256; // as in the shader
constexpr int TEXELS_PER_MATRIX = 3;

// In one view. A crowd ends well below where it starts, so that the detail does not flicker.
constexpr std::size_t CROWD_START_TRIANGLES = 90'000;
constexpr std::size_t CROWD_END_TRIANGLES = 70'000;
constexpr std::size_t SPECIES_TRIANGLES = 3'000; // a model with fewer keeps its detail

struct Technique {
    const char* defines;
    Blend blend;
    DepthMode depth;
    Cull cull;
};

// By manner. A hull shows its inside; the halo writes no depth, so that the outline hugs the figure and not the halo.
constexpr Technique TECHNIQUES[] = {
    {"HULL", Blend::OPAQUE, DepthMode::TEST, Cull::FRONT},
    {"PLAIN", Blend::OPAQUE, DepthMode::TEST_AND_WRITE, Cull::BACK},
    {"", Blend::OPAQUE, DepthMode::TEST_AND_WRITE, Cull::BACK},
    {"DISSOLVE", Blend::OPAQUE, DepthMode::TEST_AND_WRITE, Cull::BACK},
    {"HULL", Blend::OPAQUE, DepthMode::TEST_AND_WRITE, Cull::FRONT},
    {"", Blend::PREMULTIPLIED, DepthMode::TEST_AND_WRITE, Cull::BACK},
    {"DISSOLVE", Blend::PREMULTIPLIED, DepthMode::TEST_AND_WRITE, Cull::BACK},
    {"", Blend::PREMULTIPLIED, DepthMode::HIDDEN, Cull::BACK},
    {"HULL", Blend::OPAQUE, DepthMode::TEST, Cull::FRONT},
    {"HULL", Blend::OPAQUE, DepthMode::TEST, Cull::FRONT},
    {"", Blend::OPAQUE, DepthMode::TEST, Cull::BACK},
};
constexpr float GHOST_OPACITY = 0.45f; // of a figure in front where another covers it

Vec4 GroundPlane(const RenderView& view) {
    return {view.right.y, view.up.y, -view.forward.y, view.position.y};
}

// What a posed model may cover, in view space. With `ground`, what is below it is lifted onto it, as in the shader.
Rect Footprint(std::span<const ModelMesh::PartBox> boxes, const Mat4* toView, const Vec4* ground) {
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const auto& [restCentre, halfSize] : boxes) {
        const Mat4& matrix = *toView++;
        if (halfSize.x < 0) continue;
        Vec3 centre = matrix * Vec4(restCentre, 1), reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * halfSize[axis];
        if (ground) {
            centre -= Vec3(*ground) * std::min(glm::dot(*ground, Vec4(centre, 1)), 0.f);
            reach = Vec3(glm::length(reach));
        }
        area = {glm::min(area.min, Vec2(centre - reach)), glm::max(area.max, Vec2(centre + reach))};
    }
    return area;
}

// Renumbers the indices so that corners alike in every value, as where shapes or facets meet, are one vertex. A
// software renderer shades every vertex that a draw names, and a crowd's meshes have about a tenth fewer so.
std::vector<ModelMesh::Vertex> JoinAlike(std::span<const ModelMesh::Vertex> vertices,
                                         std::vector<std::uint32_t>& indices) {
    static_assert(sizeof(ModelMesh::Vertex) == 18 * sizeof(float), "compared as bytes");
    std::vector<ModelMesh::Vertex> joined;
    std::vector<std::uint32_t> numbers(vertices.size());
    std::unordered_map<std::string_view, std::uint32_t> firsts;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[index]), sizeof(ModelMesh::Vertex));
        const auto [first, isNew] = firsts.try_emplace(bytes, static_cast<std::uint32_t>(joined.size()));
        if (isNew) joined.push_back(vertices[index]);
        numbers[index] = first->second;
    }
    for (std::uint32_t& index : indices) index = numbers[index];
    return joined;
}

} // namespace

ModelPass::ModelPass(GraphicsDevice& device) : device(device), instanceBuffer(device.CreateBuffer({4, 4, 3})) {}

Mat4 ModelPass::WorldToView(const RenderView& view) {
    const glm::mat3 rotation = glm::transpose(glm::mat3(view.right, view.up, -view.forward));
    Mat4 toView(rotation);
    toView[3] = Vec4(rotation * -view.position, 1);
    return toView;
}

std::span<Mat4> ModelPass::Add(RenderView& view, const Model& model, const Material& material, Edging edging) {
    const Instance instance{material.color,    model.flash * Math::Clamp01(material.exposure / Material::FULL_EXPOSURE),
                            material.gold,     material.grey,
                            material.dissolve, static_cast<float>(matrices.size()),
                            edging.hull,       edging.halo};
    auto& instances = BatchOf(model).instances;
    const bool whole = material.dissolve <= 0;
    if (edging.outlined && material.color.a >= 1) {
        view.Pass<OutlinePass>();
        const bool plain = material.color == Color(1, 1, 1, 1) && material.gold == 0 && material.grey == 0;
        instances[!whole ? DISSOLVING : plain ? PLAIN : RECOLORED].push_back(instance);
        if (whole && edging.hull > 0) instances[HULL].push_back(instance);
        // A figure in front draws its halo again there, over whatever lies on this one: see Draw.
        if (whole && edging.halo > 0 && !edging.front) instances[HALO].push_back(instance);
        if (whole && edging.front) {
            instances[GHOST].push_back(instance);
            instances[GHOST].back().tint.a = GHOST_OPACITY;
            if (edging.halo > 0) instances[FRONT_HALO].push_back(instance);
            if (edging.hull > 0) instances[FRONT_HULL].push_back(instance);
            instances[FRONT].push_back(instance);
        }
    } else {
        instances[whole ? UNOUTLINED : UNOUTLINED_DISSOLVING].push_back(instance);
        translucent = translucent || material.color.a < 1;
    }
    matrices.resize(matrices.size() + model.parts.size());
    return std::span(matrices).last(model.parts.size());
}

ModelPass::Batch& ModelPass::BatchOf(const Model& model) {
    Batch& batch = batches[&model];
    batch.model = &model;
    if (!std::exchange(batch.inUse, true)) usedBatches.push_back(&batch);
    return batch;
}

const ModelPass::Geometry& ModelPass::GeometryOf(const ModelMesh& mesh) {
    Geometry& geometry = geometries[&mesh];
    if (geometry.paint) return geometry;
    geometry.mesh = &mesh;
    const Bitmap paint = PaintCells(mesh.paintCells);
    std::vector<std::uint32_t> indices = mesh.indices;
    geometry.markedIndexCount = PutMarkedFirst(mesh, paint, indices);
    geometry.vertices = device.CreateBuffer({4, 4, 4, 3, 3});
    geometry.vertices->Write(JoinAlike(mesh.vertices, indices));
    geometry.indices = device.CreateIndexBuffer();
    geometry.indices->Write(indices);
    geometry.paint = device.CreateTexture(
        {.width = paint.width, .height = paint.height, .filter = TextureFilter::MIPMAPPED}, paint.pixels.data());
    return geometry;
}

// On a software renderer, the species that make up a packed crowd are drawn coarser.
void ModelPass::ChooseGeometry() {
    const auto trianglesOf = [](const Batch* batch) {
        return (batch->instances[PLAIN].size() + batch->instances[RECOLORED].size()) *
               batch->model->Mesh().indices.size() / 3;
    };
    std::size_t triangles = 0;
    for (const Batch* batch : usedBatches) triangles += trianglesOf(batch);
    crowded = device.IsSoftware() && triangles > (crowded ? CROWD_END_TRIANGLES : CROWD_START_TRIANGLES);
    for (Batch* batch : usedBatches) {
        const bool coarse = crowded && batch->instances[HULL].empty() && trianglesOf(batch) > SPECIES_TRIANGLES;
        batch->geometry = &GeometryOf(coarse ? batch->model->CoarseMesh() : batch->model->Mesh());
    }
}

void ModelPass::Draw(RenderStage stage, RenderView& view) {
    if (usedBatches.empty()) return;
    if (stage == RenderStage::FIGURES) {
        ChooseGeometry();
        CullAndMarkOutlines(view);
        if (!std::exchange(warmedUp, true)) WarmUp();
        UploadMatrices();
        for (const Manner manner : {PLAIN, RECOLORED, DISSOLVING, HULL}) DrawManner(view, manner);
    } else if (stage == RenderStage::HALOS) {
        DrawManner(view, HALO);
        // The halos of the figures in front are drawn again over everything that comes between, alike and white, and
        // only models write depths in between. So the first copy shows only through a figure that lets it through.
        if (translucent) DrawManner(view, FRONT_HALO);
    } else if (stage == RenderStage::TRANSPARENT) {
        for (const Manner manner : {UNOUTLINED, UNOUTLINED_DISSOLVING}) DrawManner(view, manner);
    } else if (stage == RenderStage::FRONT) {
        for (const Manner manner : {GHOST, FRONT_HALO, FRONT_HULL, FRONT}) DrawManner(view, manner);
    }
}

// Only now are the poses known, and with them what each instance covers.
void ModelPass::CullAndMarkOutlines(RenderView& view) {
    const Vec4 ground = GroundPlane(view);
    OutlinePass& outline = view.Pass<OutlinePass>();
    for (Batch* batch : usedBatches) {
        const auto isUnseen = [&](const Instance& instance) {
            const Mat4* toView = &matrices[static_cast<std::size_t>(instance.firstMatrix)];
            const Rect area =
                Footprint(batch->geometry->mesh->partBoxes, toView, batch->model->buried ? &ground : nullptr);
            return !outline.Mark(view, {area.min - instance.hull, area.max + instance.hull});
        };
        for (const Manner manner : {PLAIN, RECOLORED, DISSOLVING}) std::erase_if(batch->instances[manner], isUnseen);
    }
}

// Drivers compile a shader at its first draw, which would stall the first kill. So the first frame draws, in every
// manner and with every shader, one instance of each model that is shrunk to a point.
void ModelPass::WarmUp() {
    warmingUp = true;
    for (Batch* batch : usedBatches) {
        batch->point = {.firstMatrix = static_cast<float>(matrices.size())};
        matrices.resize(matrices.size() + batch->model->parts.size(), Mat4(0));
    }
}

// Nearest first spares shading what is hidden; what is blended must come farthest first.
void ModelPass::SortByDepth(std::vector<Instance>& instances, Blend blend) const {
    const float sign = blend == Blend::OPAQUE ? -1 : 1;
    std::ranges::stable_sort(instances, {}, [&](const Instance& instance) {
        return sign * matrices[static_cast<std::size_t>(instance.firstMatrix)][3].z;
    });
}

void ModelPass::UploadMatrices() {
    const int height = static_cast<int>(matrices.size()) / MATRICES_PER_ROW + 1;
    constexpr int WIDTH = MATRICES_PER_ROW * TEXELS_PER_MATRIX;
    MatrixTexture& target =
        matrixTextures[std::exchange(nextMatrixTexture, (nextMatrixTexture + 1) % matrixTextures.size())];
    if (height > target.height) {
        target.height = static_cast<int>(std::bit_ceil(2u * height)); // as for the paint: see PaintSlots
        target.texture =
            device.CreateTexture({WIDTH, target.height, PixelFormat::FOUR_FLOATS, TextureFilter::NEAREST}, nullptr);
    }
    matrixRows.resize(std::size_t{MATRICES_PER_ROW} * height);
    for (std::size_t index = 0; index < matrices.size(); ++index)
        matrixRows[index] = glm::mat3x4(glm::transpose(matrices[index]));
    target.texture->Write({0, 0, WIDTH, height}, matrixRows.data());
    matrixTexture = target.texture.get();
}

void ModelPass::DrawManner(RenderView& view, Manner manner) {
    const auto isSteady = [](const Instance& instance) { return instance.flash == 0; };
    for (Batch* batch : usedBatches) {
        std::vector<Instance>& instances = batch->instances[manner];
        SortByDepth(instances, TECHNIQUES[manner].blend);
        // Those that are not flashing, most of a crowd, come first: see DrawInstances.
        if (manner == PLAIN) std::ranges::stable_partition(instances, isSteady);
        DrawInstances(view, manner, *batch, instances, false);
        if (warmingUp) DrawInstances(view, manner, *batch, std::span(&batch->point, 1), true);
    }
}

// With `everyShader`, each shader that some model may need in this manner draws all the triangles.
void ModelPass::DrawInstances(RenderView& view, Manner manner, const Batch& batch, std::span<const Instance> instances,
                              bool everyShader) {
    if (instances.empty()) return;
    const Technique& technique = TECHNIQUES[manner];
    const float depthRange = view.farClip - view.nearClip;
    const Vec4 projection(1.f / view.halfSize, -2 / depthRange, -(view.farClip + view.nearClip) / depthRange);
    const bool halo = manner == HALO || manner == FRONT_HALO;
    const ModelMesh& mesh = *batch.geometry->mesh;
    const Vec3 extent(mesh.low.y, mesh.high.y - mesh.low.y, PaintSlots(mesh.paintCells.size()));
    const int all = static_cast<int>(mesh.indices.size()), count = static_cast<int>(instances.size());
    instanceBuffer->Write(instances);
    const auto draw = [&](const std::string& defines, int first, int end, int firstInstance, int endInstance) {
        if (everyShader) first = 0, end = all, firstInstance = 0, endInstance = count;
        view.Draw({.shader = &view.Shader("model", defines),
                   .vertices = batch.geometry->vertices.get(),
                   .indices = batch.geometry->indices.get(),
                   .first = first,
                   .count = end - first,
                   .instances = instanceBuffer.get(),
                   .firstInstance = firstInstance,
                   .instanceCount = endInstance - firstInstance,
                   .textures = {batch.geometry->paint.get(), matrixTexture},
                   .blend = technique.blend,
                   .depth = technique.depth,
                   .cull = technique.cull},
                  {{"projection", projection},
                   {"keyLight", KeyLight::Uniform()},
                   {"hullWeights", halo ? Vec2(0, 1) : Vec2(1, 0)},
                   {"hullColor", halo ? Vec3(1) : MODEL_INK},
                   {"ground", batch.model->buried ? GroundPlane(view) : Vec4(0)},
                   {"modelExtent", extent}});
    };
    // The flat triangles, last, take the normal of their last corner. An inflated copy needs no normal.
    const auto drawWithFlat = [&](const std::string& defines, int first, int end, int firstInstance, int endInstance) {
        if (defines == "HULL") return draw(defines, first, end, firstInstance, endInstance);
        const int firstFlat = std::clamp(all - mesh.flatIndexCount, first, end);
        draw(defines, first, firstFlat, firstInstance, endInstance);
        draw(defines.empty() ? "FACETED" : defines + " FACETED", firstFlat, end, firstInstance, endInstance);
    };
    if (manner != PLAIN) return drawWithFlat(technique.defines, 0, all, 0, count);
    // Most of a crowd's triangles show no paint, and a shader that need not look for any is much quicker. Each triangle
    // is also set up for every value that the shader hands on, and the flash would add one.
    const int marked = batch.geometry->markedIndexCount;
    const auto flashing = std::ranges::find_if(instances, [](const Instance& instance) { return instance.flash != 0; });
    const int steady = static_cast<int>(flashing - instances.begin());
    draw(technique.defines, 0, marked, 0, count);
    drawWithFlat("PLAIN BARE STEADY", marked, all, 0, steady);
    drawWithFlat("PLAIN BARE", marked, all, steady, count);
}

void ModelPass::Clear() {
    for (Batch* batch : usedBatches) {
        for (auto& instances : batch->instances) instances.clear();
        batch->inUse = false;
    }
    usedBatches.clear();
    matrices.clear();
    translucent = false;
    warmingUp = false;
}
