// Plays a scripted scene once, in real time, as a video player would a film. The scene is a template with a Timeline
// and its own camera. It starts in the first frame after the player is enabled, rests on its last picture
// when it is over, and is taken down when the player is disabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Timeline;

class ScenePlayer final : public Component {
public:
    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return prepared && time < length; }
    // In seconds; both 0 until it is prepared.
    float GetTime() const { return time; }
    float GetLength() const { return length; }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Update() override;

private:
    void Prepare();

    TemplateRef scene = nullptr;
    Ref<Timeline> timeline;
    bool prepared = false;
    float time = 0;
    float length = 0;
};
