// A pooled effect, which VfxManager takes back once its lifespan is over.
#pragma once

#include "framework/core/pools/reusable_object.h"

class ReusableVfx : public ReusableObject {
public:
    // Seconds of game time from the start of this use. The next use has the template's lifespan again.
    void SetLifeSpanInRunTime(float seconds) { lifespan = seconds; }
    float GetLifeSpan() const { return lifespan; }
    bool ShouldDie() const;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    float templateLifespan = 0;
    float lifespan = 0;
    double startTime = 0;
};
