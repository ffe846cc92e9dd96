// Blob shadows: one soft ellipse an instance.

VARYING vec2 fromCentre;
FLAT_VARYING float strength;

#ifdef VERTEX
layout(location = 0) in vec4 centreAndRadii; // clip space
layout(location = 1) in float opacity;

void main() {
    int corner = gl_VertexID / 3 + gl_VertexID % 3;
    fromCentre = vec2(corner & 1, corner >> 1) * 2.0 - 1.0;
    strength = opacity;
    gl_Position = vec4(centreAndRadii.xy + fromCentre * centreAndRadii.zw, 0.0, 1.0);
}
#else
out vec4 result;

void main() {
    result = vec4(0.141, 0.063, 0.235, 1.0) * strength * (1.0 - smoothstep(0.82, 1.0, length(fromCentre)));
}
#endif
