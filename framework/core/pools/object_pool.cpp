/*
 * Hands out instances of templates and takes them back, with a queue of idle ones for each
 * template. The loading step InitPool fills the queues by taking and recycling; OnInit, on the
 * core Init event, expects them to exist, trims them and starts the Refill routines. GetObject
 * takes an idle instance or makes one, then begins its use, places it and starts it; Recycle ends
 * the use and leads through Park back into the queue. The idle flag of an instance keeps it from
 * being queued twice. Start creates objectsParent, which Park needs.
 */
#include "framework/core/pools/object_pool.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/time/game_time.h"

#include <algorithm>

namespace {

// In multiples of an entry's pool size.
constexpr int POOL_SIZE_INCREMENT_RATIO = 1;
constexpr int MAX_INCREASED_POOL_SIZE_RATIO = 10;
// The share of the pool size below which Refill sets in.
constexpr float EXPAND_THRESHOLD_RATIO = 0.5f;

void Complain(std::string_view format, const Template& source) {
    Log::Error(Format(format, source.Name()));
}

Ref<SceneObject> BeginUse(ReusableObject* instance) {
    if (!instance) return nullptr;
    instance->Object().BeginUse();
    return instance->Object();
}

} // namespace

void PooledTemplate::Describe(Fields& fields) {
    fields.Required("poolSize", poolSize);
    fields("autoExpand", autoExpand);
    fields.Check(poolSize >= 0, "a pool size cannot be negative");
}

void ObjectPool::Describe(Fields& fields) {
    fields("activateObjectsOnGet", activateObjectsOnGet);
    std::string table;
    if (!fields("pooledTemplates", table)) return;
    for (const DataNode& row : DataFiles::Table(table).members) {
        // An entry keeps its name even when its source is null, since InitPool needs it for the
        // error message.
        PooledTemplate& entry = pooledTemplates.emplace_back(ReadAs<PooledTemplate>(row));
        entry.name = row.key;
        entry.source = Template::Find(row.key);
    }
}

void ObjectPool::Start() {
    objectsParent = SceneObject::Create(TypeName(typeid(*this)) + "Objects", &Object());
    objectsParent->SetActive(false);
    ResourceManager::AddToLoadingQueue(this, &ObjectPool::InitPool);
    EventManager::AddListener<Events::Core::Init>(this, &ObjectPool::OnInit);
}

void ObjectPool::InitPool() {
    Init();
    for (int index = 0; const PooledTemplate& entry : pooledTemplates) {
        // A faulty entry is logged and passed over, so the entries after it still get their
        // instances.
        if (!entry.source)
            Log::Error(Format("Template {0} in {1} is missing (\"{2}\")", index, TypeName(typeid(*this)), entry.name));
        else if (entry.poolSize == 0)
            Complain("Pool size for \"{0}\" is 0.", *entry.source);
        else
            Log::Guard([&] { InitPoolForTemplate(*entry.source, entry.poolSize); });
        ++index;
    }
}

void ObjectPool::InitPoolForTemplate(const Template& source, int count) {
    // The list is there even if the template proves not poolable below; OnInit looks for it.
    poolByObject.try_emplace(&source);
    const ReusableObject* model = source.Prototype().Find<ReusableObject>();
    if (!model) return Complain("Template \"{0}\" does not contain a reusable object and thus is not poolable", source);
    // The same rule as ReusableObject::Id, applied to the prototype with the template at hand. The
    // first template to claim an id keeps it.
    idToTemplate.try_emplace(model->id.empty() ? source.Name() : model->id, &source);

    std::vector<Ref<SceneObject>> taken;
    // All are taken before one goes back, or the loop would be given again what it had just
    // returned. With 2 idle and a count of 3, it takes the 2 and makes 1.
    for (int i = 0; i < count; ++i) taken.push_back(GetObject(source));
    for (const Ref<SceneObject>& object : taken)
        if (object) Recycle(*object);
}

Ref<SceneObject> ObjectPool::GetObject(const Template& source, SceneObject* parent) {
    ReusableObject* const reused = TakeIdle(source);
    ReusableObject* const instance = reused ? reused : CreateInstance(source);
    const Ref<SceneObject> object = BeginUse(instance);
    if (!object) return nullptr;
    object->SetParent(parent, Keep::LOCAL_POSE);
    if (reused) Activate(*object);
    // A reused instance has been through Activate when OnStart runs, a new one goes through it
    // afterwards. If OnStart throws, the caller still gets the object.
    Log::Guard([&] { instance->OnStart(); });
    if (!reused) Activate(*object);
    return object;
}

Ref<SceneObject> ObjectPool::GetObject(std::string_view id, SceneObject* parent) {
    const Template* source = GetTemplate(id);
    return source ? GetObject(*source, parent) : nullptr;
}

// A reused instance stays under the inactive objectsParent until the caller moves it. OnStart is
// left out, yet a later Recycle does call OnRecycle.
Ref<SceneObject> ObjectPool::GetObjectInactive(const Template& source) {
    ReusableObject* const reused = TakeIdle(source);
    return BeginUse(reused ? reused : CreateInstance(source));
}

Ref<SceneObject> ObjectPool::GetObjectInactive(std::string_view id) {
    const Template* source = GetTemplate(id);
    return source ? GetObjectInactive(*source) : nullptr;
}

ReusableObject* ObjectPool::TakeIdle(const Template& source) {
    IdleList& idle = poolByObject[&source];
    while (!idle.empty()) {
        ReusableObject* oldest = idle.front().Get();
        idle.pop_front();
        if (!oldest) continue; // destroyed while it waited
        // From here on Recycle accepts the instance again, as it ignores one that is marked idle.
        oldest->idle = false;
        return oldest;
    }
    return nullptr;
}

ReusableObject* ObjectPool::CreateInstance(const Template& source) {
    try {
        SceneObject& object = source.Instantiate(Vec3(0), Math::NO_ROTATION);
        if (auto* instance = object.Find<ReusableObject>()) {
            // Park queues an instance by this template and does not queue one without it.
            instance->SetTemplate(&source);
            return instance;
        }
        Complain("Object \"{0}\" doesn't have a ReusableObject component.", source);
        // An instance that could never be recycled is not left behind in the scene.
        object.Destroy();
    } catch (const std::exception& failure) {
        Log::Error(Format("Exception while trying to create instance of \"{0}\": {1}", source.Name(), failure.what()));
    }
    return nullptr;
}

void ObjectPool::Activate(SceneObject& object) const {
    if (activateObjectsOnGet) object.SetActive(true);
}

void ObjectPool::Recycle(SceneObject& object) {
    auto* instance = object.Find<ReusableObject>();
    if (instance && instance->idle) return;
    // The pool resets no more of the pose than the rotation; position and scale pass into the next
    // life unless the subclass resets them.
    object.SetRotation(Math::NO_ROTATION);
    if (!instance)
        return VDebug::LogError(Format("The object \"{0}\" can't be recycled as it is not reusable", object.Name()));
    instance->idle = true; // already, in case OnRecycle leads back here
    // Ends the life that an ObjectUse stands for, so a delayed recycle still pending for it lapses
    // in Update.
    object.EndUse();
    Log::Guard([&] { instance->OnRecycle(); });
    Park(*instance);
}

void ObjectPool::Park(ReusableObject& instance) {
    instance.Object().SetParent(objectsParent.Get(), Keep::LOCAL_POSE);
    // An instance without a template is moved under objectsParent but not queued, and loses the
    // idle mark that Recycle gave it.
    instance.idle = instance.source != nullptr;
    if (!instance.idle) return;
    poolByObject[instance.source].emplace_back(instance);
    idToTemplate.try_emplace(instance.Id(), instance.source);
}

void ObjectPool::Recycle(SceneObject& object, float delay, bool realtime) {
    delayedRecycles.push_back({ObjectUse(object), delay, realtime});
}

void ObjectPool::Update() {
    // By index: a recycled object may ask for further delayed recycles.
    for (std::size_t i = 0; i < delayedRecycles.size(); ++i) {
        DelayedRecycle& pending = delayedRecycles[i];
        pending.timer -= pending.realtime ? GameTime::UnscaledDeltaTime() : GameTime::DeltaTime();
        // `pending` must not be used after Recycle: OnRecycle may queue another delayed recycle,
        // and the growing vector then moves its entries.
        if (pending.timer <= 0 && pending.target) Recycle(*pending.target.Get());
    }
    // Erasing waits until the loop is over so that no index shifts. Entries whose use ended early
    // go too, whatever time they had left.
    std::erase_if(delayedRecycles, [](const DelayedRecycle& pending) { return pending.timer <= 0 || !pending.target; });
}

const PooledTemplate* ObjectPool::GetPooledTemplate(int index) const {
    return index >= 0 && index < std::ssize(pooledTemplates) ? &pooledTemplates[index] : nullptr;
}

const Template* ObjectPool::GetTemplate(std::string_view id) const {
    if (const auto found = idToTemplate.find(id); found != idToTemplate.end()) return found->second;
    VDebug::LogError(Format("Template with id \"{0}\" not found.", id));
    return nullptr;
}

int ObjectPool::GetIdleCount(const Template& source) const {
    // References to instances destroyed while they waited are counted as well, until TakeIdle or
    // OnInit drops them.
    const auto found = poolByObject.find(&source);
    return found == poolByObject.end() ? 0 : static_cast<int>(found->second.size());
}

void ObjectPool::OnInit() {
    // Stopping the earlier routines first keeps a restart from leaving two refills at work on one
    // list.
    for (const RoutineHandle& refill : std::exchange(refills, {})) refill.Stop();
    for (const PooledTemplate& entry : pooledTemplates) {
        if (!entry.source) continue;
        if (!poolByObject.contains(entry.source)) {
            Complain("Pool for template \"{0}\" not found.", *entry.source);
            continue;
        }
        // The longest idle go first: with a pool size of 8 and 20 waiting, the 12 at the front are
        // destroyed.
        for (IdleList& idle = poolByObject[entry.source]; std::ssize(idle) > entry.poolSize; idle.pop_front())
            if (idle.front()) idle.front()->Object().Destroy();
        if (entry.autoExpand) refills.push_back(StartRoutine(Refill(entry)));
    }
}

// Each time the list runs low it is filled further than the time before, by at most one instance a frame.
Routine ObjectPool::Refill(PooledTemplate entry) {
    // A std::map does not move its values as it grows, so the reference holds across the waits.
    // The entry is a copy of the routine's own.
    const IdleList& idle = poolByObject[entry.source];
    // The fraction is cut off: a pool size of 5 gives 2.5 and so 2, and refilling starts when 1 is
    // left.
    const int threshold = static_cast<int>(static_cast<float>(entry.poolSize) * EXPAND_THRESHOLD_RATIO);
    int target = entry.poolSize;
    const int stagger = EngineRandom().Range(1, 3); // so that the lists do not all grow in the same frame
    co_await Frames(stagger);
    while (true) {
        while (std::ssize(idle) >= threshold) co_await NextFrame();
        // With a pool size of 8 the target goes from 16 to 24 and on to 80, where it stays.
        target = std::min(target + entry.poolSize * POOL_SIZE_INCREMENT_RATIO,
                          entry.poolSize * MAX_INCREASED_POOL_SIZE_RATIO);
        while (std::ssize(idle) < target) {
            ReusableObject* instance = CreateInstance(*entry.source);
            if (!instance) {
                Complain("Cancelling refill for \"{0}\" since instantiation was unsuccessful", *entry.source);
                // The list is not topped up again until OnInit starts a new routine; GetObject
                // still tries to make instances on demand.
                co_return;
            }
            Park(*instance);
            // With a pool size of 8 and a target of 16, one instance is made each frame until 8
            // wait, then one every second frame.
            const int pause = std::ssize(idle) < entry.poolSize || std::ssize(idle) >= target ? 1 : 2;
            co_await Frames(pause);
        }
        co_await NextFrame();
    }
}
