// Floor layers that somebody built.

// Riveted metal sheets, some halved, AMOUNT of them with a vent, a hatch or hazard stripes.
void Panels(vec2 p) {
    float side = TILE / CELLS;
    vec2 cell = floor(p / side), local = p - (cell + 0.5) * side, extent = vec2(side * 0.5);
    vec3 random = Hash(cell, CELLS, SEED);
    bool fitted = random.z < AMOUNT;
    if (!fitted && random.x < 0.5) {
        vec2 axis = random.x < 0.25 ? vec2(1, 0) : vec2(0, 1);
        random.y = fract(random.y + 0.4 * step(0.0, dot(local, axis)));
        extent -= axis * side * 0.25;
        local -= axis * sign(local) * side * 0.25;
    }
    Wash(dark.rgb, 0.9);
    Put(Box(local, extent - 0.05, 0.18), light.rgb, 1.0);
    Put(Box(local - vec2(0.02, -0.04), extent - vec2(0.07, 0.09), 0.18), mix(mid.rgb, dark.rgb, 0.5), 1.0);
    Put(Box(local - vec2(0, 0.02), extent - vec2(0.1, 0.15), 0.15), mix(mid.rgb, light.rgb, random.y * 0.3), 1.0);
    Put(length(abs(local + vec2(0, 0.04)) - extent + 0.4) - 0.1, dark.rgb, 0.7);
    Put(length(abs(local) - extent + 0.4) - 0.08, light.rgb, 1.0);
    if (!fitted) return;

    float inset = Box(local, extent * 0.6, 0.15);
    if (random.x < 0.45) {
        Put(max(inset, abs(fract(local.y * 2.2 + 0.2) - 0.5) * 0.45 - 0.1), light.rgb, 0.6);
        Put(max(inset, abs(fract(local.y * 2.2) - 0.5) * 0.45 - 0.1), dark.rgb, 0.9);
    } else if (random.x < 0.75) {
        Put(abs(length(local + vec2(0, 0.06)) - side * 0.3) - 0.07, light.rgb, 0.7);
        Put(abs(length(local) - side * 0.3) - 0.07, dark.rgb, 0.9);
        Put(Box(local, vec2(side * 0.14, 0.1), 0.1), dark.rgb, 0.8);
    } else {
        Put(inset, dark.rgb, 0.6);
        Put(max(inset + 0.06, abs(fract((local.x + local.y) * 0.9) - 0.5) * 0.8 - 0.2), vec3(0.85, 0.7, 0.3), 0.65);
    }
}

// A honeycomb; AMOUNT of its cells are lit.
void Hexes(vec2 p) {
    vec2 counts = vec2(CELLS, floor(CELLS / 1.732 + 0.5)), period = vec2(1, 1.732);
    vec2 q = p / TILE * counts * period;
    vec2 a = mod(q, period) - period * 0.5, b = mod(q - period * 0.5, period) - period * 0.5;
    vec2 local = dot(a, a) < dot(b, b) ? a : b;
    vec3 random = Hash(mod(floor((q - local) / period * 2.0 + 0.5), counts * 2.0), 512.0, SEED);
    float joint = (0.5 - max(abs(local.x), dot(abs(local), period * 0.5))) * TILE / CELLS;
    Wash(random.x > 0.5 ? light.rgb : dark.rgb, abs(random.x - 0.5) * 0.25);
    Put(joint - 0.14 * SIZE, local.y > 0.0 ? light.rgb : dark.rgb, 0.35);
    Put(joint - 0.05 * SIZE, dark.rgb, 0.85);
    if (random.y < AMOUNT) {
        Put(0.3 - joint, mid.rgb, 0.3);
        Put(abs(joint - 0.3) - 0.035, mid.rgb, 0.9);
    }
    paint *= Mask(p);
}

// Glowing conduits along a grid, with a lamp at each end.
void Circuits(vec2 p) {
    float side = TILE / CELLS;
    vec2 node = floor(p / side + 0.5), local = p - node * side;
    float along = Hash(node - vec2(step(local.x, 0.0), 0), CELLS, SEED).x < AMOUNT ? abs(local.y) : 9.0;
    float across = Hash(node - vec2(0, step(local.y, 0.0)), CELLS, SEED).y < AMOUNT ? abs(local.x) : 9.0;
    vec3 here = Hash(node, CELLS, SEED);
    float link = min(min(here.x, here.y), min(Hash(node - vec2(1, 0), CELLS, SEED).x, Hash(node - vec2(0, 1), CELLS, SEED).y));
    float line = min(min(along, across), link < AMOUNT ? length(local) - 0.17 : 9.0);
    Wash(mid.rgb, 0.3 * exp(-max(line, 0.0) * 3.0));
    Put(line - 0.13 * SIZE, dark.rgb, 0.9);
    Put(line - 0.06 * SIZE, mid.rgb, 1.0);
    Put(line + 0.07, light.rgb, 1.0);
}

// Mine tracks that meander up the tile.
void Rails(vec2 p) {
    float side = TILE / CELLS, phase = p.y / TILE * TAU + floor(p.x / side) * 2.0;
    float x = mod(p.x, side) - side * 0.5 + sin(phase) * 2.0;
    vec2 sleeper = vec2(x, fract(p.y - x * cos(phase) * 0.39) - 0.5);
    Wash(dark.rgb, 0.3 * smoothstep(2.0, 1.2, abs(x)));
    Put(Box(sleeper + vec2(0, 0.1), vec2(1.2, 0.2), 0.05), dark.rgb, 0.9);
    Put(Box(sleeper, vec2(1.2, 0.18), 0.05), mid.rgb, 1.0);
    Put(abs(abs(x - 0.06) - 0.72) - 0.12, dark.rgb, 0.9);
    Put(abs(abs(x) - 0.72) - 0.07, light.rgb, 1.0);
}
