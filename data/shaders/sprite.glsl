// Sprites, particles and ribbons, covering and glowing alike, from one atlas. A shape's texel holds how much of the
// tint (r) and of white (g) it shows, the order in which it erodes (b) and its coverage (a); an icon's holds colour.
VARYING vec2 uv;
VARYING vec4 tint;
FLAT_VARYING vec2 style; // glow, whether it is an icon
VARYING float erosion;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasUv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 look;
uniform mat4 viewProjection;

void main() {
    uv = atlasUv;
    tint = color;
    style = look.xy;
    erosion = look.z;
    gl_Position = viewProjection * vec4(position, 1);
    gl_Position.z = clamp(gl_Position.z, -1.0, 1.0);
}
#else
uniform sampler2D texture0;
out vec4 result;

void main() {
    vec4 texel = texture(texture0, uv);
    // Shades gain saturation as they darken, or yellow would turn olive.
    vec3 shade = max(texel.r - 0.7 * max(texel.a - texel.r - texel.g, 0.0) * (1.0 - tint.rgb), 0.0);
    vec3 color = mix(tint.rgb * shade + texel.g, tint.rgb * texel.rgb, style.y);
    float left = clamp((texel.b - erosion * 1.07) * 16.0 + 1.0, 0.0, 1.0);
    result = vec4(color, texel.a * (1.0 - style.x)) * (tint.a * left);
}
#endif
