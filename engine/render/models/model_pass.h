// Draws models instanced: one call for all the instances of a model that are drawn in the same manner. The matrices of
// all parts go into one texture, from which the vertex shader takes each vertex's own.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"

#include <array>
#include <map>

class Material;
class Model;
struct ModelMesh;

class ModelPass final : public RenderPass {
public:
    struct Edging {
        bool outlined;
        float hull; // world units
        float halo;
        bool front = false; // drawn again over the effects, and faintly where a figure covers it
    };

    explicit ModelPass(GraphicsDevice& device);

    // To the space of the matrices: x right, y up, z toward the viewer.
    static Mat4 WorldToView(const RenderView& view);
    // Gives the instance's matrices, one for each part, to be filled before the next call.
    std::span<Mat4> Add(RenderView& view, const Model& model, const Material& material, Edging edging);

    void Draw(RenderStage stage, RenderView& view) override;
    void Clear() override;
    // Before other blended things, which may then test against models that have no outline.
    int Order() const override { return -1; }

private:
    // A shader that can recolour or discard is slower for every pixel, so only those that need it get it.
    enum Manner {
        HALO,
        PLAIN,
        RECOLORED,
        DISSOLVING,
        HULL,
        UNOUTLINED,
        UNOUTLINED_DISSOLVING,
        GHOST,
        FRONT_HALO,
        FRONT_HULL,
        FRONT,
        MANNER_COUNT
    };

    // Laid out as the model shader reads it.
    struct Instance {
        Color tint;
        float flash, gold, grey, dissolve;
        float firstMatrix, hull, halo;
    };

    // A mesh on the GPU.
    struct Geometry {
        const ModelMesh* mesh;
        std::unique_ptr<GpuBuffer> vertices;
        std::unique_ptr<GpuBuffer> indices; // the triangles that marks reach come first
        int markedIndexCount = 0;
        std::unique_ptr<GpuTexture> paint;
    };

    struct Batch {
        const Model* model;
        const Geometry* geometry; // chosen for each view
        std::array<std::vector<Instance>, MANNER_COUNT> instances;
        Instance point; // shrunk to nothing: see WarmUp
        bool inUse = false;
    };

    Batch& BatchOf(const Model& model);
    const Geometry& GeometryOf(const ModelMesh& mesh);
    void ChooseGeometry();
    void CullAndMarkOutlines(RenderView& view);
    void WarmUp();
    void SortByDepth(std::vector<Instance>& instances, Blend blend) const;
    void UploadMatrices();
    void DrawManner(RenderView& view, Manner manner);
    void DrawInstances(RenderView& view, Manner manner, const Batch& batch, std::span<const Instance> instances,
                       bool everyShader);

    GraphicsDevice& device;
    std::map<const ModelMesh*, Geometry> geometries;
    std::map<const Model*, Batch> batches;
    std::vector<Batch*> usedBatches; // in the order of their first instances
    std::vector<Mat4> matrices;
    std::vector<glm::mat3x4> matrixRows;
    // Written once a view, in turns: a renderer that is still drawing an earlier frame from one need not be waited for.
    struct MatrixTexture {
        std::unique_ptr<GpuTexture> texture;
        int height = 0;
    };
    std::array<MatrixTexture, 3> matrixTextures;
    const GpuTexture* matrixTexture = nullptr; // this view's
    std::size_t nextMatrixTexture = 0;
    std::unique_ptr<GpuBuffer> instanceBuffer;
    bool crowded = false;
    bool warmedUp = false;
    bool warmingUp = false;   // in the first frame
    bool translucent = false; // whether a figure drawn after the halos lets through what lies under it
};
