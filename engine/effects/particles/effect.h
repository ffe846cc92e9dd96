// A particle effect as data/effects defines it: emitters that play together, in one tint that a user may replace.
#pragma once

#include "engine/effects/particles/emitter.h"

#include <memory>

struct Effect {
    // Throws for an unknown name.
    static std::shared_ptr<const Effect> Get(std::string_view name);
    static std::vector<std::string> Names();

    // Builds on what it already holds: settings replace, emitters are added, and then all are scaled.
    void Describe(Fields& fields);

    // Seconds until the last particle of one play has gone.
    float Length() const;

    std::vector<Emitter> emitters; // in drawing order
    Color color;
    float duration = 0; // seconds for which rates run; a loop repeats its bursts after it, if it is not 0
    bool loops = false;

private:
    // Adds the <Emitter> and <Include> elements.
    void Append(std::span<const DataNode* const> elements);
};
