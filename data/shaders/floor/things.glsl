// Floor layers of scattered things: at most one to a cell, in AMOUNT of the cells, of radius about SIZE.
vec2 at;     // the point, relative to the thing
vec3 chance; // the thing's own random numbers

float Boulder(vec2 q, float radius, float seed) {
    float distance = -9.0;
    for (int i = 0; i < 6; i++) {
        float angle = float(i) * 1.047 + seed * 6.0 + 0.35 * sin(seed * 40.0 + float(i) * 2.3);
        distance = max(distance, dot(q, vec2(cos(angle), sin(angle))) - radius * (0.9 + 0.15 * sin(seed * 70.0 + float(i) * 4.0)));
    }
    return distance;
}

void Rock(vec2 q, float radius, float seed) {
    Put(Boulder(q * vec2(0.85, 1) - vec2(0.25, -0.3) * radius, radius, seed), dark.rgb * 0.85, 0.4);
    Put(min(Boulder(q, radius, seed), Boulder(q - vec2(0, 0.3 * radius), radius * 0.93, seed)), dark.rgb, 1.0);
    Put(max(Boulder(q - vec2(-0.1, 0.15) * radius, radius * 0.85, seed), q.x - 0.2 * radius - q.y * 0.3), mid.rgb, 0.8);
    Put(Boulder(q - vec2(-0.08, 0.5) * radius, radius * 0.68, seed), light.rgb, 1.0);
}

void Shade(float radius) { Put(length((at - vec2(0.2, 0) * radius) * vec2(1, 1.8)) - radius, dark.rgb * 0.8, 0.35); }

void Rocks(vec2 p) {
    if (!Scatter(p, SIZE * 2.2, at, chance)) return;
    float radius = SIZE * (0.5 + 0.5 * chance.x);
    Rock(at, radius, chance.y);
    if (radius > 0.25) Rock(at - vec2(chance.z > 0.5 ? 1.1 : -1.1, -0.65) * radius, radius * 0.48, chance.z);
}

void Specks(vec2 p) {
    if (Scatter(p, SIZE + PIXEL, at, chance)) Put(length(at) - SIZE * (0.5 + 0.5 * chance.x), chance.y > 0.5 ? light.rgb : dark.rgb, 0.5);
}

void Craters(vec2 p) {
    if (!Scatter(p, SIZE * 1.45, at, chance)) return;
    float radius = SIZE * (0.45 + 0.55 * chance.x), angle = atan(at.y, at.x);
    float rough = 1.0 + 0.025 * sin(angle * 7.0 + radius * 50.0) + 0.02 * sin(angle * 4.0 + radius * 20.0);
    float bowl = length(at - vec2(0, 0.03) * radius) * rough - radius * 0.96;
    Put(length(at - vec2(0.07, -0.13) * radius) * rough - radius * 1.24, dark.rgb, 0.5);
    Put(length(at) * rough - radius * 1.2, light.rgb, 0.85);
    Put(bowl, dark.rgb, 1.0);
    Put(max(bowl, length(at - vec2(0.14, -0.27) * radius) * rough - radius * 0.9), mid.rgb, 1.0);
}

// Shafts that step down into the dark.
void Pits(vec2 p) {
    if (!Scatter(p, SIZE * 1.2, at, chance)) return;
    float radius = SIZE * (0.4 + 0.6 * chance.x), mouth = length(at) - radius;
    Put(mouth - 0.12 * radius, light.rgb, 0.8);
    for (float depth = 0.0; depth < 0.9; depth += 0.25)
        Put(max(mouth, length(at + vec2(0, 0.5 * depth * radius)) - radius * (1.0 - 0.45 * depth)), mix(mid.rgb, dark.rgb, depth + 0.25), 1.0);
}

void Tufts(vec2 p) {
    if (!Scatter(p, SIZE * 1.1, at, chance)) return;
    float height = SIZE * (0.6 + 0.4 * chance.x);
    Shade(height * 0.5);
    for (int i = 0; i < 5; i++) {
        float angle = (float(i) - 2.0) * 0.48 + (chance.y - 0.5) * 0.4, reach = height * (1.0 - abs(angle) * 0.3);
        vec2 blade = vec2(sin(angle), cos(angle));
        float along = clamp(dot(at, blade) / reach, 0.0, 1.0);
        Put(length(at - blade * along * reach) - 0.13 * height * sin(0.3 + along * 2.8), i % 2 == 0 ? mid.rgb : light.rgb, 1.0);
    }
}

// Five arms: blossoms, or starfish.
void Flowers(vec2 p) {
    if (!Scatter(p, SIZE * 1.3, at, chance)) return;
    float radius = SIZE * (0.65 + 0.35 * chance.x);
    float petals = radius * (0.45 + 0.55 * abs(sin(atan(at.y, at.x) * 2.5 + chance.y * TAU)));
    Put(length(at + TO_LIGHT * radius) - petals, dark.rgb, 0.5);
    Put(length(at) - petals, mid.rgb, 1.0);
    Put(length(at) - radius * 0.3, light.rgb, 1.0);
}

void Mushrooms(vec2 p) {
    if (!Scatter(p, SIZE * 1.6, at, chance)) return;
    float radius = SIZE * (0.5 + 0.5 * chance.x);
    vec2 q = at / radius - vec2(0, 0.6);
    float cap = max(length(q * vec2(1, 1.1)) - 0.9, length(q - vec2(0, 1.8)) - 2.05) * radius;
    Shade(radius * 0.8);
    Put(Box(q + vec2(0, 0.3), vec2(0.24, 0.45), 0.2) * radius, mix(light.rgb, dark.rgb, 0.3), 1.0);
    Put(cap, mid.rgb * (0.9 + 0.2 * q.y), 1.0);
    Put(max(cap, (min(length(q - vec2(-0.35, 0.35)), length(q - vec2(0.35, 0.2)) + 0.05) - 0.2) * radius), light.rgb, 1.0);
}

void Crystals(vec2 p) {
    if (!Scatter(p, SIZE * 1.2, at, chance)) return;
    float height = SIZE * (0.6 + 0.4 * chance.x);
    Wash(light.rgb, 0.3 * smoothstep(1.2 * height, 0.0, length(at)));
    at.y += height * 0.3;
    Shade(height * 0.6);
    for (int i = 0; i < 3; i++) {
        float lean = i == 0 ? 0.65 : i == 1 ? -0.6 : chance.y * 0.3 - 0.15, tall = height * (i == 2 ? 1.35 : 0.85);
        vec2 q = Turn(at, lean);
        float prism = max(max(abs(q.x) - height * 0.17 - q.y * 0.06, -q.y - 0.05), (q.y - tall + abs(q.x) * 1.3) * 0.6);
        Put(prism - 0.035, dark.rgb, 1.0);
        Put(prism, mid.rgb, 1.0);
        Put(max(prism, q.x), light.rgb, 0.75);
    }
}

void Bubbles(vec2 p) {
    if (!Scatter(p, SIZE * 1.3, at, chance)) return;
    float radius = SIZE * (0.35 + 0.65 * chance.x * chance.x), edge = length(at) - radius;
    Put(length(at + TO_LIGHT * 0.6 * radius) - radius * 1.05, dark.rgb, 0.55);
    Put(edge, mix(mid.rgb, light.rgb, 0.45), 1.0);
    Put(max(edge, length(at - vec2(-0.08, 0.16) * radius) - radius * 0.92), mid.rgb, 1.0);
    Put(length(Turn(at - vec2(-0.35, 0.45) * radius, 0.6) * vec2(1, 1.7)) - radius * 0.28, light.rgb, 1.0);
}

// Little rods in every pastel hue.
void Sprinkles(vec2 p) {
    if (!Scatter(p, SIZE * 1.4, at, chance)) return;
    vec2 rod = vec2(SIZE, SIZE * 0.32);
    Put(Box(Turn(at + TO_LIGHT * 0.25, chance.x * TAU), rod, rod.y), dark.rgb, 0.6);
    Put(Box(Turn(at, chance.x * TAU), rod, rod.y), 0.78 + 0.2 * cos(TAU * (chance.y + vec3(0, 0.33, 0.67))), 1.0);
}

// Two-armed whirls: sweets, shells or whirlpools.
void Spirals(vec2 p) {
    if (!Scatter(p, SIZE * 1.15, at, chance)) return;
    float radius = SIZE * (0.55 + 0.45 * chance.x), reach = length(at) / radius, edge = length(at) - radius;
    float arm = abs(fract(atan(at.y, at.x) / TAU * 2.0 + reach * 2.0 + chance.y) - 0.5);
    Put(length(at + TO_LIGHT * 0.4 * radius) - radius, dark.rgb, 0.6);
    Put(edge, mid.rgb, 1.0);
    Put(max(edge + 0.06, (arm - 0.22) * radius * 0.4), light.rgb, 1.0);
}

void Eyes(vec2 p) {
    if (!Scatter(p, SIZE * 1.4, at, chance)) return;
    float radius = SIZE * (0.5 + 0.5 * chance.x);
    vec2 q = Turn(at, chance.y - 0.5) / radius, gaze = q - vec2(chance.z - 0.5, 0) * 0.6;
    float lids = (length(vec2(q.x, abs(q.y) + 0.6)) - 1.17) * radius;
    Put(abs(lids - 0.24 * radius) - 0.03, dark.rgb, 0.45);
    Put(lids - 0.09 * radius, dark.rgb, 1.0);
    Put(lids, light.rgb, 1.0);
    Put(max(lids, (length(gaze) - 0.45) * radius), mid.rgb, 1.0);
    Put(max(lids, (length(gaze * vec2(2.6, 1)) - 0.36) * radius), dark.rgb, 1.0);
    Put((length(gaze - vec2(-0.2, 0.18)) - 0.09) * radius, light.rgb, 1.0);
}

// A nucleus and three orbits.
void Atoms(vec2 p) {
    if (!Scatter(p, SIZE * 1.15, at, chance)) return;
    float radius = SIZE * (0.6 + 0.4 * chance.x);
    Wash(mid.rgb, 0.3 * smoothstep(radius, 0.0, length(at)));
    for (int i = 0; i < 3; i++) {
        vec2 q = Turn(at, float(i) * TAU / 3.0 + chance.y * TAU), oval = q * vec2(1, 2.7);
        Put(abs(length(oval) - radius) * length(oval) / length(oval * vec2(1, 2.7)) - 0.045, mid.rgb, 0.85);
        Put(length(q - vec2(radius, 0)) - 0.14, light.rgb, 1.0);
    }
    Put(length(at) - radius * 0.14, light.rgb, 1.0);
}

void Stars(vec2 p) {
    if (!Scatter(p, SIZE * 1.1, at, chance)) return;
    vec2 q = abs(at) / (SIZE * (0.3 + 0.7 * chance.x * chance.x));
    Wash(mid.rgb, 0.35 * smoothstep(1.0, 0.0, length(q)));
    Put((sqrt(q.x) + sqrt(q.y) - 1.0) * 0.15, light.rgb, 1.0);
}
