// Everything on the canvas. A software renderer runs every branch for every pixel, so large shapes are drawn with
// one of BOX, GLOW and PICTURE defined, which leaves only that branch. EFFECTS adds round masks and the shine sweep.

VARYING vec2 uv;
VARYING vec4 color; // premultiplied
VARYING vec4 shape;
FLAT_VARYING float mode;

#ifdef VERTEX

layout(location = 0) in vec4 vertexPlace;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexShape;
layout(location = 3) in float vertexMode;
uniform vec2 targetSize;

void main() {
    uv = vertexPlace.zw;
    color = vertexColor;
    shape = vertexShape;
    mode = vertexMode;
    gl_Position = vec4(vertexPlace.xy / targetSize * 2.0 - 1.0, 0.0, 1.0);
}

#else

const float BOX_MODE = 0.0, GLOW_MODE = 1.0, PICTURE_MODE = 2.0;

uniform sampler2D texture0;
uniform vec4 clipBox;
uniform float clipRadius;
uniform vec3 sweep;
out vec4 fragment;

float Coverage(float pixelsInside) {
    return clamp(pixelsInside + 0.5, 0.0, 1.0);
}

float DepthInBox(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

// uv: pixels from the centre. shape: half size, radius, depth at which it turns hollow.
float Box() {
    float depth = DepthInBox(uv, shape.xy, shape.z);
    return Coverage(min(depth, shape.w - depth));
}

// uv: shares of the radius. shape: pixels to the two edges of a ray.
float Glow() {
    float fade = max(1.0 - dot(uv, uv), 0.0);
    return fade * fade * sqrt(fade) * Coverage(min(shape.x, shape.y));
}

// shape: pixels that the field's range spans, pixels by which the glyph is fattened.
float Glyph(vec4 texel) {
    return Coverage((texel.a - 0.5) * shape.x + shape.y);
}

// 0 on ink and shadows, and the colour's alpha on anything brighter.
float Uninked(vec4 premultiplied) {
    float brightest = max(premultiplied.r, max(premultiplied.g, premultiplied.b));
    return clamp(3.0 * (brightest - 0.3 * premultiplied.a), 0.0, premultiplied.a);
}

// shape: how grey, how much a white silhouette with its ink lines left out.
vec4 Picture(vec4 texel) {
    vec3 grey = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
    return mix(vec4(mix(texel.rgb, grey, shape.x), texel.a), vec4(Uninked(texel)), shape.y);
}

// As in sprite.glsl. shape: glow, whether it is an icon, erosion.
vec4 Sprite(vec4 texel) {
    vec3 rgb = mix(color.rgb * texel.r + color.a * texel.g, color.rgb * texel.rgb, shape.y);
    return vec4(rgb, color.a * texel.a * (1.0 - shape.x)) * clamp((texel.b - shape.z * 1.07) * 16.0 + 1.0, 0.0, 1.0);
}

void main() {
#if defined(SPRITE)
    vec4 painted = Sprite(textureLod(texture0, uv, 0.0));
#elif defined(BOX)
    vec4 painted = color * Box();
#elif defined(GLOW)
    vec4 painted = color * Glow();
#elif defined(PICTURE)
    vec4 painted = color * Picture(textureLod(texture0, uv, 0.0));
#else
    vec4 texel = textureLod(texture0, uv, 0.0);
    float coverage = mode == BOX_MODE ? Box() : mode == GLOW_MODE ? Glow() : Glyph(texel);
    vec4 painted = color * (mode == PICTURE_MODE ? Picture(texel) : vec4(coverage));
#endif

#ifdef EFFECTS
    if (clipRadius > 0.0) painted *= Coverage(DepthInBox(gl_FragCoord.xy - clipBox.xy, clipBox.zw, clipRadius));
    if (sweep != vec3(0.0)) {
        float band = 1.0 - smoothstep(0.3, 1.0, abs(dot(sweep, vec3(gl_FragCoord.xy, 1.0))));
        painted.rgb = mix(painted.rgb, vec3(painted.a), 0.65 * band * Uninked(painted));
    }
#endif
    fragment = painted;
}

#endif
