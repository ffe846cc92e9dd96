// Ground with a baked tile laid over it in world space, darker toward the edges of the screen.
VARYING vec2 uv;
VARYING vec2 screen;

#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
uniform float tileUnits;

void main() {
    uv = position.xz / tileUnits;
    gl_Position = viewProjection * vec4(position, 1);
    screen = gl_Position.xy;
    gl_Position.z = 0.0; // the ground is never cut by the near or far plane
}
#else
uniform sampler2D texture0;
out vec4 result;

void main() {
    vec3 vignette = mix(vec3(1), vec3(0.8, 0.78, 0.87), min(1.0, dot(screen * screen, vec2(0.3, 0.7))));
    result = vec4(texture(texture0, uv).rgb * vignette, 1);
}
#endif
