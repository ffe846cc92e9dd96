/*
 * An effect's age is measured from OnStart, which also restores the template's lifespan, so a
 * lifespan for one use must be set after it.
 */
#include "game/run/effects/reusable_vfx.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"

REGISTER_COMPONENT(ReusableVfx);

void ReusableVfx::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    if (fields("lifespan", templateLifespan)) lifespan = templateLifespan;
}

void ReusableVfx::OnStart() {
    lifespan = templateLifespan;
    startTime = Time::Now();
}

bool ReusableVfx::ShouldDie() const {
    return lifespan <= Time::Now() - startTime;
}
