/*
 * Instantiates a scene on the first update, then winds its Timeline on with unscaled time until
 * its length is reached.
 */
#include "engine/effects/cutscenes/scene_player.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/effects/cutscenes/timeline.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(ScenePlayer);

void ScenePlayer::Describe(Fields& fields) {
    fields.Required("scene", scene);
    fields.Check(scene != nullptr, "needs a scene");
}

void ScenePlayer::Update() {
    if (prepared) {
        // A slow frame counts for at most MAX_FRAME, so a stall doesn't skip part of the scene.
        time = std::min(time + std::min(Time::UnscaledDelta(), Time::MAX_FRAME), length);
    } else {
        Prepare();
    }
    if (timeline) timeline->AdvanceTo(time);
}

void ScenePlayer::Prepare() {
    prepared = true; // first, so that a scene that cannot be made is over at once
    timeline = &scene->Instantiate().Get<Timeline>();
    length = timeline->Length();
}

// With everything reset, the next Update prepares a fresh scene from time 0.
void ScenePlayer::OnDisable() {
    if (timeline) timeline->Object().Destroy();
    timeline = nullptr;
    prepared = false;
    time = length = 0;
}
