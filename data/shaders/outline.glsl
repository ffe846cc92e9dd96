// Inks the pixels that lie beside something nearer. One ring of taps makes a line two pixels wide; WIDE adds more.

#ifdef VERTEX
layout(location = 0) in vec2 corner; // clip space

void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
}
#else
uniform sampler2D texture0; // depths
uniform vec2 pixelSize;
uniform float width;        // pixels
uniform float depthStep;    // the least difference that counts as an edge
out vec4 result;

const vec3 INK = vec3(0.11, 0.07, 0.19);

float Depth(vec2 offset) {
    return textureLod(texture0, (gl_FragCoord.xy + offset) * pixelSize, 0.0).r;
}

float Ring(float here, float radius) {
    vec2 across = vec2(radius, 0.0), diagonal = vec2(radius, -radius) * (radius > 2.0 ? 0.7 : 0.5);
    vec4 corners = here - vec4(Depth(diagonal), Depth(-diagonal), Depth(diagonal.xx), Depth(diagonal.yy));
    vec4 sides = here - vec4(Depth(across), Depth(-across), Depth(across.yx), Depth(-across.yx));
    // The faint share on the nearer side softens the line's inner edge.
    return dot(step(depthStep, corners), vec4(0.4)) + dot(step(depthStep, sides), vec4(0.55)) +
           dot(step(depthStep, -corners), vec4(radius > 2.0 ? 0.0 : 0.13));
}

void main() {
    float here = Depth(vec2(0.0));
    float ink = Ring(here, 2.0);
#ifdef WIDE
    for (float radius = width; radius > 2.5; radius -= 2.0) ink += Ring(here, radius);
#endif
    result = vec4(INK, 1.0) * min(ink, 1.0);
}
#endif
