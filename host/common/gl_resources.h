// The OpenGL objects behind the graphics device's shaders, buffers, textures and targets.
#pragma once

#include "engine/platform/graphics_device.h"

#include <GLES3/gl3.h>

#include <string>

class GlShader final : public GpuShader {
public:
    GlShader(std::string_view name, std::string_view source);
    ~GlShader() override;

    void Use(std::span<const Uniform> uniforms) const;

private:
    struct Slot {
        std::string name;
        GLint location;
        GLenum type;
    };

    void FindUniforms();

    GLuint program = 0;
    std::vector<Slot> slots;
};

class GlBuffer final : public GpuBuffer {
public:
    GlBuffer(GLenum binding, std::vector<int> layout);
    ~GlBuffer() override;

    void WriteBytes(std::span<const std::byte> bytes) override;
    void Bind() const { glBindBuffer(binding, buffer); }
    // Feeds the attributes from `location` on, starting at an item, and returns the next free location.
    GLuint BindAttributes(GLuint location, int firstItem, bool perInstance) const;

private:
    GLuint buffer = 0;
    GLenum binding;
    std::vector<int> layout;
};

class GlTexture final : public GpuTexture {
public:
    // `storage` is the sized internal format.
    GlTexture(const TextureSettings& settings, GLenum storage);
    ~GlTexture() override;

    void Write(PixelRect area, const void* pixels) override;
    void Bind(int unit) const;
    void MarkChanged() { staleMipmaps = settings.filter == TextureFilter::MIPMAPPED; }
    void RenewMipmaps();
    GLuint Id() const { return texture; }
    // Of a target: what is drawn there may still be on its way.
    bool drawnInto = false;

private:
    GLuint texture = 0;
    TextureSettings settings;
    mutable bool staleMipmaps = false; // they are renewed when next sampled, so that many writes cost one renewal
};

class GlTarget final : public GpuTarget {
public:
    GlTarget(const TextureSettings& settings, bool withDepth);
    ~GlTarget() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    const GpuTexture& Colors() const override { return colors; }
    const GpuTexture& Depths() const override;

    // A texture may not be attached while it is sampled, so a draw that reads the depths goes without them.
    void BindForDrawing(std::span<const GpuTexture* const> sampled = {});
    void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, colorOnly); }

private:
    int width;
    int height;
    GlTexture colors;
    std::unique_ptr<GlTexture> depths;
    GLuint colorOnly = 0;
    GLuint withDepths = 0;
};

GLenum GlStorage(PixelFormat format);
