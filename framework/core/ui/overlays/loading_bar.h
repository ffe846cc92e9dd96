// Shows how far the start-up has come, in "FillParent/Fill" and "Percentage". The fill's first child takes the
// signature colour.
#pragma once

#include "engine/scene/component.h"

class Graphic;
class Text;

class LoadingBar final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void ShowPercentage(float progress);

    Ref<Graphic> fill;
    Ref<Text> percentageText;
    float targetProgress = 0;
    float progressChangeStep = 0; // a frame
};
