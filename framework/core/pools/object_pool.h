// The base of every pool. Objects that come and go during play are taken from here and recycled, never destroyed: each
// template has a first-in first-out list of idle instances, filled while the game loads and topped up in the
// background. A pool queues a loading step, so it lives in the start-up scene. docs/formats/pools.md describes its
// entries.
//
//     Mine& mine = pool.GetObject<Mine>("mine", &level);
//     pool.Recycle(mine.Object(), 2.5f);
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/pools/reusable_object.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PooledTemplate {
    std::string name;
    const Template* source = nullptr;
    int poolSize = 0;        // idle instances made at launch, and kept at each restart
    bool autoExpand = false; // whether the idle list is topped up when it runs low

    void Describe(Fields& fields);
};

class ObjectPool : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // The instance that has been idle longest, or a new one: placed under `parent` with its local pose as it was, and
    // started. Empty, with an error, when the id is unknown or no instance can be made.
    Ref<SceneObject> GetObject(const Template& source, SceneObject* parent = nullptr);
    Ref<SceneObject> GetObject(std::string_view id, SceneObject* parent = nullptr);
    // The same, giving the instance's T; throws where the others come back empty.
    template <class T>
    T& GetObject(const auto& templateOrId, SceneObject* parent = nullptr) {
        return GetObject(templateOrId, parent)->template Get<T>();
    }

    // An instance that is neither moved nor started.
    Ref<SceneObject> GetObjectInactive(const Template& source);
    Ref<SceneObject> GetObjectInactive(std::string_view id);

    // Takes an instance back. Nothing happens to one that is idle already.
    void Recycle(SceneObject& object);
    // The same after `delay` seconds of game time or real time, unless this use of the object has ended by then.
    void Recycle(SceneObject& object, float delay, bool realtime = false);

    // Null outside the list.
    const PooledTemplate* GetPooledTemplate(int index) const;
    // Null, with an error, for an unknown id.
    const Template* GetTemplate(std::string_view id) const;
    int GetIdleCount(const Template& source) const;

    // Makes sure that the template has `count` idle instances, each started and recycled once.
    void InitPoolForTemplate(const Template& source, int count);

protected:
    // The subclass's own set-up, which opens the pool's loading step.
    virtual void Init() = 0;

private:
    using IdleList = std::deque<Ref<ReusableObject>>;

    struct DelayedRecycle {
        ObjectUse target;
        float timer; // seconds left
        bool realtime;
    };

    void InitPool();
    void OnInit();
    Routine Refill(PooledTemplate entry);
    ReusableObject* TakeIdle(const Template& source);
    ReusableObject* CreateInstance(const Template& source);
    void Activate(SceneObject& object) const;
    void Park(ReusableObject& instance);

    std::vector<PooledTemplate> pooledTemplates;
    bool activateObjectsOnGet = true; // whether an instance that has switched itself off is switched on again
    std::map<const Template*, IdleList> poolByObject;
    std::map<std::string, const Template*, std::less<>> idToTemplate;
    std::vector<DelayedRecycle> delayedRecycles;
    Ref<SceneObject> objectsParent; // inactive, and with it all that wait under it
    std::vector<RoutineHandle> refills;
};
