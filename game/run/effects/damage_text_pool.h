// The pool of damage numbers. They come and go too often to be moved about the tree: all stay active under the pool's
// holder, and only their text is switched on and off. While a screen holds the run, the holder is put away, so that
// numbers frozen in mid-air do not shine through its dimmer.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/pools/object_pool.h"

class DamageTextPool final : public ObjectPool, public Singleton<DamageTextPool> {
public:
    // A free number, still hidden.
    SceneObject& GetDamageText() { return *GetObjectInactive("damage-text"); }
    void Activate(SceneObject& text) const;

private:
    void Init() override;
    void LateUpdate() override;
    void RecycleShown();

    Ref<SceneObject> holder;
};
