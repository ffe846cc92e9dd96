// What makes a pickup a gem, a chest or a bomb: the component beside a Collectible that answers its three hooks.
#pragma once

#include "engine/scene/component.h"

class CollectibleKind : public Component {
public:
    // It has been taken from the pool.
    virtual void OnStart() {}
    // The hero has touched it.
    virtual void OnCollectStart() {}
    // It has reached him.
    virtual void OnCollect() = 0;
};
