// Repeats an image's icon across its width, each tile twice as wide as high.
#pragma once

#include "engine/scene/component.h"

class TiledTextureRawImage final : public Component {
public:
    void SizeToParent();

private:
    void OnEnable() override { SizeToParent(); }
};
