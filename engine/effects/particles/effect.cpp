/*
 * Reads named effects and flattens each into a single list of emitters. An effect reads its own
 * settings, appends its elements in document order, with copies of the emitters of any effect it
 * includes, and scales the whole list last. An inclusion has by then scaled its copies, so nested
 * factors multiply: a scale of 2 inside one of 1.5 gives 3.
 */
#include "engine/effects/particles/effect.h"

#include "engine/assets/catalog.h"
#include "engine/core/app_static.h"
#include "engine/effects/definitions.h"

#include <algorithm>

namespace {

struct EffectLibrary : Definitions<Effect> {
    EffectLibrary() : Definitions("effects", "effect") {}
};

AppStatic<EffectLibrary> library;
const Catalog EFFECTS("effect", [](std::string_view id) { return library->Has(id); });

void DescribeScaling(Fields& fields, std::vector<Emitter>& emitters) {
    float scale = 1;
    float density = 1;
    fields("scale", scale);
    fields("density", density);
    for (Emitter& emitter : emitters) {
        emitter.scale *= scale;
        emitter.rate *= density;
        emitter.perUnit *= density;
        // A single flash or ring stays single.
        if (emitter.burst > 1) emitter.burst = std::ceil(emitter.burst * density);
    }
}

// The emitters of another effect, which take their new owner's tint unless they are given one.
struct Inclusion {
    void Describe(Fields& fields) {
        std::string name;
        std::optional<Color> color;
        float delay = 0;
        fields.Check(fields.Reference("effect", name, "effect"), "needs an effect");
        fields("color", color);
        fields("delay", delay);
        // This is a copy, so the changes below do not reach the shared effect.
        emitters = Effect::Get(name)->emitters;
        for (Emitter& emitter : emitters) {
            emitter.delay += delay;
            // Without a color, a tint from a deeper inclusion stays. Outer inclusions run later,
            // so the outermost color given wins.
            if (color) emitter.tint = color;
        }
        DescribeScaling(fields, emitters);
    }

    std::vector<Emitter> emitters;
};

} // namespace

std::shared_ptr<const Effect> Effect::Get(std::string_view name) {
    return library->Get(name);
}

std::vector<std::string> Effect::Names() {
    return library->Names();
}

void Effect::Describe(Fields& fields) {
    fields("color", color);
    fields("duration", duration);
    fields("loop", loops);
    Append(fields.TakeElements());
    DescribeScaling(fields, emitters);
    // Included emitters count too. Only emitters are copied, not the included effect's duration or
    // loop, so this effect must supply its own.
    const bool flows = std::ranges::any_of(emitters, [](const Emitter& each) { return each.rate + each.perUnit > 0; });
    fields.Check(!flows || loops || duration > 0, "an effect with a rate needs a duration or a loop");
}

void Effect::Append(std::span<const DataNode* const> elements) {
    for (const DataNode* element : elements) {
        if (element->key == "Emitter") {
            emitters.push_back(ReadAs<Emitter>(*element));
        } else if (element->key == "Include") {
            // The loop's range is a member of the temporary, which keeps the whole inclusion alive
            // until the loop ends, so its emitters can be moved out.
            for (Emitter& emitter : ReadAs<Inclusion>(*element).emitters) emitters.push_back(std::move(emitter));
        } else {
            element->Fail("expected <Emitter> or <Include>");
        }
    }
}

float Effect::Length() const {
    float length = 0;
    for (const Emitter& emitter : emitters) {
        const float lastBirth = emitter.delay + (emitter.rate > 0 ? duration : 0);
        // Either end of the spread may be the larger. With a rate, a delay of 0.5, a duration of 2
        // and a life of 1 to 3, the length is 5.5.
        length = std::max(length, lastBirth + std::max(emitter.life.low, emitter.life.high));
    }
    return length;
}
