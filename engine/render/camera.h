// An orthographic camera that looks along its object's +z. At yaw 0 and pitched down, the world's +x is right and +z
// is up the screen. Screen points are pixels from the bottom left; all the mappings work without drawing.
//
// A base camera fills the screen, an overlay camera draws over the base camera whose stack holds it, and a camera with
// a texture draws there instead, on a clear ground, for the canvas to show.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

#include <optional>

class GpuTarget;
class GpuTexture;
class GraphicsDevice;

class Camera final : public Component {
public:
    // The last step of a camera's picture: data/shaders/SHADER.glsl reads it as texture0, with these numbers.
    struct PostPass {
        std::string shader;
        std::vector<std::pair<std::string, float>> numbers;
    };

    Camera();
    ~Camera() override;

    // The enabled cameras, the lowest order first.
    static std::vector<Camera*> AllEnabled();
    // The first enabled base camera, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsBase() const { return !overlay && !HasTexture(); }
    // Of the screen, or of its texture.
    Vec2 PixelSize() const;
    // World units from the centre of the picture to its edges.
    Vec2 HalfSize() const;

    // z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    // Where the ray through a screen point meets the plane y = 0; nothing when it misses.
    std::optional<Vec3> ScreenToGround(Vec2 point) const;

    // From now on it draws into a texture that is shown at this many pixels.
    void SetTextureSize(int width, int height) { textureSize = {width, height}; }
    bool HasTexture() const { return textureSize.x > 0 && textureSize.y > 0; }
    // Premultiplied, with v up. Null until it has first been drawn.
    const GpuTexture* Texture() const;
    // Where the renderer draws that texture.
    GpuTarget& TextureTarget(GraphicsDevice& device);

    float orthographicSize = 20; // half the picture's height, in world units
    float nearClip = 0.3f;
    float farClip = 300;
    Color background = Color::Hex(0x1c1230); // of a base camera
    Color fogColor = Color::CLEAR;           // for a shader that fades into the distance; the game's own do not
    LayerMask layers = LayerMask::All();
    int order = 0; // among base cameras, the highest ends up on top
    bool overlay = false;
    std::vector<Ref<Camera>> stack; // overlay cameras, the lowest first
    std::optional<PostPass> postPass;

private:
    Int2 textureSize{0, 0};
    std::unique_ptr<GpuTarget> target;
};
