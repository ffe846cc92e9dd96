/*
 * Owns the OpenGL ES objects that draws are made of: each is created in a constructor and deleted
 * in the matching destructor. A shader compiles one source text into both stages, records its
 * uniforms once after linking, and afterwards sets them by name. Buffers describe interleaved
 * floats and point vertex attributes at them. Targets hold their textures plus framebuffers over
 * them, and mark the colors as changed when bound for drawing, so that mipmaps are rebuilt at the
 * next sampling. Many methods leave their object bound or in use, and later GL calls act on that
 * state.
 */
#include "host/common/gl_resources.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// Every view is orthographic, so interpolating for perspective, which a software renderer does at every pixel of every
// varying, would change nothing. Where the driver allows, varyings are interpolated plainly.
constexpr std::string_view PREAMBLE = "#version 300 es\n"
                                      "#extension GL_NV_shader_noperspective_interpolation : enable\n"
                                      "#ifdef GL_NV_shader_noperspective_interpolation\n#define PLAINLY noperspective\n"
                                      "#else\n#define PLAINLY\n#endif\n"
                                      "precision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
// Sampler uniforms with this prefix end in the digit of the texture unit that they read.
constexpr std::string_view SAMPLER_PREFIX = "texture";
constexpr int LOG_LENGTH = 4096;

// Both stages come from the same source: VERTEX is defined only for the vertex stage, and VARYING
// turns into `out` there and `in` in the fragment stage, so one declaration serves both. A compile
// error is not reported here; its words go into `log`, and the link that follows fails.
void AttachStage(GLuint program, GLenum stage, std::string_view source, std::string& log) {
    std::string text(PREAMBLE);
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING PLAINLY out\n#define FLAT_VARYING flat out\n"
                                      : "#define VARYING PLAINLY in\n#define FLAT_VARYING flat in\n";
    // Restarts the numbering after the preamble, so that the compiler's messages count lines in
    // the caller's source.
    text += "#line 1\n";
    text += source;
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char words[LOG_LENGTH] = {};
    glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, words);
    log += words;
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
}

// Writes to the program in use, so glUseProgram must come first. The element count follows from
// the size: 32 bytes for a GL_FLOAT_VEC4 are 8 floats, so two array elements are set. Matrices are
// taken column by column, as GL_FALSE asks for no transposing.
void SetUniform(GLint location, GLenum type, std::span<const std::byte> bytes) {
    const auto* values = reinterpret_cast<const float*>(bytes.data());
    const auto floats = static_cast<GLsizei>(bytes.size() / sizeof(float));
    switch (type) {
    case GL_FLOAT: return glUniform1fv(location, floats, values);
    case GL_FLOAT_VEC2: return glUniform2fv(location, floats / 2, values);
    case GL_FLOAT_VEC3: return glUniform3fv(location, floats / 3, values);
    case GL_FLOAT_VEC4: return glUniform4fv(location, floats / 4, values);
    case GL_FLOAT_MAT3: return glUniformMatrix3fv(location, floats / 9, GL_FALSE, values);
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, floats / 16, GL_FALSE, values);
    default: throw std::invalid_argument("a uniform must be made of floats");
    }
}

// A null `depths` gives a framebuffer with color alone. The new framebuffer stays bound for
// drawing.
GLuint CreateFramebuffer(const GlTexture& colors, const GlTexture* depths) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Id(), 0);
    if (depths) glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths->Id(), 0);
    return framebuffer;
}

} // namespace

// Sized formats, as glTexStorage2D accepts no others.
GLenum GlStorage(PixelFormat format) {
    return format == PixelFormat::RED ? GL_R8 : format == PixelFormat::RGBA ? GL_RGBA8 : GL_RGBA32F;
}

GlShader::GlShader(std::string_view name, std::string_view source) : program(glCreateProgram()) {
    std::string log;
    AttachStage(program, GL_VERTEX_SHADER, source, log);
    AttachStage(program, GL_FRAGMENT_SHADER, source, log);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char words[LOG_LENGTH] = {};
        glGetProgramInfoLog(program, LOG_LENGTH, nullptr, words);
        // A destructor does not run for an object whose constructor throws, so the program has to
        // be deleted here.
        glDeleteProgram(program);
        throw std::runtime_error("shader " + std::string(name) + ": " + log + words);
    }
    FindUniforms();
}

GlShader::~GlShader() {
    glDeleteProgram(program);
}

// Runs once after a successful link. The program must be in use before the samplers can be given
// their units, and it stays in use afterwards.
void GlShader::FindUniforms() {
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char characters[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof characters, nullptr, &size, &type, characters);
        // Only uniforms that the linked program really uses are listed, so one that the compiler
        // dropped gets no slot.
        const GLint location = glGetUniformLocation(program, characters);
        // GL reports an array as its first element: "lights[0]" is stored as "lights", with the
        // location from which the whole array can be written. A name without a bracket is kept
        // whole, as find then returns npos.
        const std::string name = characters;
        // A sampler's unit is fixed here for the program's life: "texture2" reads unit 2. It gets
        // no slot, so Use cannot change it.
        if (type == GL_SAMPLER_2D && name.starts_with(SAMPLER_PREFIX))
            glUniform1i(location, name.back() - '0');
        else
            slots.push_back({name.substr(0, name.find('[')), location, type});
    }
}

void GlShader::Use(std::span<const Uniform> uniforms) const {
    glUseProgram(program);
    for (const Uniform& uniform : uniforms) {
        // A name without a slot is skipped, so callers may pass uniforms that this shader does not
        // use.
        const auto slot = std::ranges::find(slots, std::string_view(uniform.name), &Slot::name);
        if (slot != slots.end()) SetUniform(slot->location, slot->type, uniform.bytes);
    }
}

GlBuffer::GlBuffer(GLenum binding, std::vector<int> layout) : binding(binding), layout(std::move(layout)) {
    glGenBuffers(1, &buffer);
}

GlBuffer::~GlBuffer() {
    glDeleteBuffers(1, &buffer);
}

// Replaces the whole storage, so the size may differ from one write to the next and nothing of the
// old contents remains.
void GlBuffer::WriteBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(binding, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

// `layout` holds the number of floats in each attribute of an item. With {2, 4} and firstItem 3,
// the stride is 24 bytes, the attributes start at bytes 72 and 80, and the result is `location` +
// 2. Bind comes first because glVertexAttribPointer records the buffer bound at that moment.
GLuint GlBuffer::BindAttributes(GLuint location, int firstItem, bool perInstance) const {
    Bind();
    const std::size_t stride = std::accumulate(layout.begin(), layout.end(), 0) * sizeof(float);
    // The first item is reached by moving the pointers, which works for instances too; OpenGL ES
    // 3.0 has no draw call that takes a first instance.
    std::size_t offset = firstItem * stride;
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        // Set in both cases, because a location keeps its divisor: one that last fed instances
        // would otherwise go on doing so for vertices.
        glVertexAttribDivisor(location++, perInstance ? 1 : 0);
        offset += floats * sizeof(float);
    }
    return location;
}

// Allocates storage whose size, format and number of levels can no longer change; pixels arrive
// later through Write or by drawing.
GlTexture::GlTexture(const TextureSettings& settings, GLenum storage) : settings(settings) {
    const bool mipmapped = settings.filter == TextureFilter::MIPMAPPED;
    const auto longestSide = static_cast<unsigned>(std::max(settings.width, settings.height));
    const GLint filter = settings.filter == TextureFilter::NEAREST ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A full chain halves the longest side down to 1: for 300 by 200, bit_width(300) is 9, the
    // levels being 300, 150, 75, 37, 18, 9, 4, 2 and 1 wide.
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? static_cast<GLsizei>(std::bit_width(longestSide)) : 1, storage,
                   settings.width, settings.height);
    // Blending two levels would double the cost of every sample on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    // Magnification takes no mipmap filter, so a mipmapped texture uses plain GL_LINEAR here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &texture);
}

// Fills only level 0, and `area` must lie within it. The smaller levels keep their old contents
// until the mipmaps are renewed.
void GlTexture::Write(PixelRect area, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    settings.format == PixelFormat::RED ? GL_RED : GL_RGBA,
                    settings.format == PixelFormat::FOUR_FLOATS ? GL_FLOAT : GL_UNSIGNED_BYTE, pixels);
    MarkChanged();
}

void GlTexture::RenewMipmaps() {
    // Reads and clears the flag in one step, so a second call, or a later Bind, does not generate
    // them again.
    if (!std::exchange(staleMipmaps, false)) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// The unit is chosen first because glBindTexture acts on the active one, which stays active. The
// flag is mutable so that this const method can renew the mipmaps just before they are sampled.
void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (staleMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    staleMipmaps = false;
}

// `colors` is declared before `colorOnly`, so the texture exists when the framebuffer attaches it.
// With depth there are two framebuffers over the same colors, and leaving the depths out of a draw
// is a matter of binding the other one.
GlTarget::GlTarget(const TextureSettings& settings, bool withDepth)
    : width(settings.width), height(settings.height), colors(settings, GlStorage(settings.format)),
      colorOnly(CreateFramebuffer(colors, nullptr)) {
    colors.drawnInto = true;
    if (!withDepth) return;
    const TextureSettings depthSettings{.width = width, .height = height, .filter = TextureFilter::NEAREST};
    // Floats: a software renderer tests and samples them as they are, where it converts 24-bit depths at every pixel,
    // and between the planes they are nowhere coarser.
    depths = std::make_unique<GlTexture>(depthSettings, GL_DEPTH_COMPONENT32F);
    depths->drawnInto = true;
    withDepths = CreateFramebuffer(colors, depths.get());
}

// A target without depth still has 0 in `withDepths`, which glDeleteFramebuffers ignores. The
// textures go afterwards, as members.
GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &colorOnly);
    glDeleteFramebuffers(1, &withDepths);
}

const GpuTexture& GlTarget::Depths() const {
    if (!depths) throw std::logic_error("this target has no depth");
    return *depths;
}

// With no depths attached, the depth test lets everything pass and no depth is written.
void GlTarget::BindForDrawing(std::span<const GpuTexture* const> sampled) {
    const bool attachDepths = depths && std::ranges::find(sampled, depths.get()) == sampled.end();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, attachDepths ? withDepths : colorOnly);
    // The viewport belongs to the context, not to the framebuffer, so it is set again at every
    // bind.
    glViewport(0, 0, width, height);
    // Marked before the draw is issued: binding `colors` for sampling in between would renew the
    // mipmaps too early and clear the flag.
    colors.MarkChanged();
}
