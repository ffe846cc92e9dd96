// Toon-shaded models. HULL draws a flat, inflated copy; DISSOLVE eats the model away from the top; FACETED takes each
// triangle's normal from its last corner. For speed, PLAIN leaves out tint, gold and grey, BARE the paint, and STEADY
// the flash.
// All lighting is in view space (x right, y up, z toward the viewer), so figures look the same wherever they stand.

#if defined(FACETED)
FLAT_VARYING vec4 normalAndGloss;
#elif !defined(HULL)
VARYING vec4 normalAndGloss;
#endif
#ifndef HULL
VARYING vec4 colorAndGlow;
VARYING vec4 paintAndFlash; // uv, facing, flash
FLAT_VARYING vec4 tint;
FLAT_VARYING vec4 effects;  // flash, gold, grey, dissolve
#endif
#ifdef DISSOLVE
VARYING vec4 restPositionAndHeight;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 positionAndPart;
layout(location = 1) in vec4 vertexNormalAndGloss;
layout(location = 2) in vec4 vertexColorAndGlow;
layout(location = 3) in vec3 paint;
layout(location = 4) in vec3 hullNormal;
layout(location = 5) in vec4 instanceTint;
layout(location = 6) in vec4 instanceEffects;
layout(location = 7) in vec3 firstPartAndHulls; // index of the instance's first matrix, ink hull, halo

uniform sampler2D texture1; // a matrix for each part of each instance: three texels, 256 matrices to a row
uniform vec4 projection;    // scales of x, y and z, and the offset of z
uniform vec2 hullWeights;   // picks the ink hull or the halo
uniform vec3 modelExtent;   // lowest y, height, width of the paint in cells
uniform vec4 ground;        // the plane onto which lower vertices are lifted, or zero

const vec2 SETBACKS = vec2(0.06, 2.0); // the halo lies behind the whole figure, so that it only rims the silhouette

void main() {
    int part = int(firstPartAndHulls.x + positionAndPart.w);
    ivec2 texel = ivec2((part & 255) * 3, part >> 8);
    mat3x4 toView = mat3x4(texelFetch(texture1, texel, 0), texelFetch(texture1, texel + ivec2(1, 0), 0),
                           texelFetch(texture1, texel + ivec2(2, 0), 0));
    vec3 position = vec4(positionAndPart.xyz, 1.0) * toView;
    position -= ground.xyz * min(dot(ground, vec4(position, 1.0)), 0.0);
#ifdef HULL
    vec3 outward = vec4(hullNormal, 0.0) * toView;
    // Not normalize(): a part that is scaled to nothing must keep no hull.
    position += outward / (length(outward) + 0.01) * dot(firstPartAndHulls.yz, hullWeights);
    position.z -= dot(SETBACKS, hullWeights);
#else
    // Cofactors keep normals upright on stretched models.
    vec3 x = toView[0].xyz, y = toView[1].xyz, z = toView[2].xyz;
    vec3 normal = normalize(vertexNormalAndGloss.xyz * mat3(cross(y, z), cross(z, x), cross(x, y)));
    normalAndGloss = vec4(normal, vertexNormalAndGloss.w);
    colorAndGlow = vertexColorAndGlow;
    paintAndFlash = vec4(paint.x / modelExtent.z, paint.yz, instanceEffects.x);
    tint = instanceTint;
    effects = instanceEffects;
#endif
#ifdef DISSOLVE
    vec3 rest = positionAndPart.xyz;
    restPositionAndHeight = vec4(rest * 1.6, rest.y - modelExtent.x) / modelExtent.y;
#endif
    gl_Position = vec4(position * projection.xyz + vec3(0.0, 0.0, projection.w), 1.0);
}

#elif defined(HULL)
uniform vec3 hullColor;
out vec4 result;

void main() {
    result = vec4(hullColor, 1.0);
}

#else
uniform sampler2D texture0; // the paint
uniform vec4 keyLight;      // direction; w is 1 to light the vertices only
out vec4 result;

const vec3 GLINT = vec3(-0.42, 0.62, 0.663);
const vec3 RIM = vec3(0.93, 0.1, -0.35);

vec3 Gold(float brightness) {
    const vec3 DARK = vec3(0.16, 0.05, 0.08), MIDDLE = vec3(1.0, 0.68, 0.08), BRIGHT = vec3(1.0, 0.97, 0.6);
    return brightness < 0.45 ? mix(DARK, MIDDLE, smoothstep(0.08, 0.4, brightness))
                             : mix(MIDDLE, BRIGHT, (brightness - 0.45) * 1.8);
}

vec3 Shade(vec3 base, vec3 facing, float painted) {
    float glow = colorAndGlow.a, light = dot(mix(facing, normalAndGloss.xyz, keyLight.w), keyLight.xyz);
    vec3 color = mix(base * vec3(0.62, 0.55, 0.78) + vec3(0.02, 0.01, 0.05), base * 0.95, smoothstep(0.16, 0.24, light));
    color = mix(color, base * 1.04 + vec3(0.09, 0.08, 0.02) * (1.0 - painted * 0.6), smoothstep(0.74, 0.8, light));
    color = mix(color, base, max(glow, painted * 0.65));
    color += smoothstep(0.62, 0.72, dot(facing, RIM)) * (base * 0.3 + vec3(0.08, 0.16, 0.22)) * (1.0 - glow);
    float glint = smoothstep(0.972, 0.982, dot(facing, GLINT)) * normalAndGloss.w * (1.0 - painted * 0.7);
    return mix(color, vec3(1.0), glint);
}

void main() {
#ifdef BARE
    const vec4 paint = vec4(0.0);
#else
    vec4 paint = texture(texture0, paintAndFlash.xy, -0.3) * step(0.0, paintAndFlash.z);
#endif
    vec3 base = colorAndGlow.rgb * (1.0 - paint.a) + paint.rgb;
    float brightness = dot(base, vec3(0.3, 0.55, 0.15));
#ifndef PLAIN
    base = mix(mix(base, Gold(brightness), effects.y) * tint.rgb, vec3(brightness), effects.z);
#endif
    vec3 color = Shade(base, normalize(normalAndGloss.xyz), paint.a);
#ifndef STEADY
    // Dark lines survive the flash, so that a face stays a face.
    color = mix(color, vec3(1.0), paintAndFlash.w * (0.45 + 0.55 * smoothstep(0.1, 0.2, brightness)));
#endif
#ifdef DISSOLVE
    vec3 at = restPositionAndHeight.xyz;
    float noise = dot(sin(at * 6.0 + 1.1 * sin(at.yzx * 4.0)), vec3(0.07));
    float left = 0.88 - 0.66 * restPositionAndHeight.w + noise - effects.w * 1.1;
    if (left < 0.0) discard;
    color = left < 0.04 ? vec3(1.0, 1.0, 0.9) : left < 0.1 ? vec3(0.3, 0.95, 1.0) : color;
#endif
    result = vec4(color, 1.0);
#ifndef PLAIN
    result *= tint.a;
#endif
}
#endif
