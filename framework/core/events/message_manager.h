// Named queries, by which the framework asks the game a question without depending on it. A query has one listener
// for each kind of result; asking without one logs an error and gives the kind's default.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

class MessageManager final : public Component, public Singleton<MessageManager> {
public:
    // The listener returns nothing, bool, int, float or SceneObject*. It stays for good; a second one is refused.
    template <class Listener>
    static void Listen(const std::string& query, Listener listener) {
        if (!ListenersOf<decltype(listener())>().try_emplace(query, std::move(listener)).second)
            ReportSecondListener(query);
    }

    static void AskVoid(const std::string& query);
    static bool AskBool(const std::string& query);
    static int AskInt(const std::string& query);
    static float AskFloat(const std::string& query);
    static SceneObject* AskSceneObject(const std::string& query);

    // These give the fallback, silently, when nobody answers.
    static int AskInt(const std::string& query, int fallback);
    static float AskFloat(const std::string& query, float fallback);

private:
    template <class Result>
    using Listeners = std::map<std::string, std::function<Result()>>;

    template <class Result>
    static Listeners<Result>& ListenersOf() {
        MessageManager& self = Instance();
        return std::get<Listeners<Result>&>(std::tie(self.voidListeners, self.boolListeners, self.intListeners,
                                                     self.floatListeners, self.sceneObjectListeners));
    }

    template <class Result>
    static Result Ask(const std::string& query, std::string_view kind);
    static void ReportSecondListener(const std::string& query);

    Listeners<void> voidListeners;
    Listeners<bool> boolListeners;
    Listeners<int> intListeners;
    Listeners<float> floatListeners;
    Listeners<SceneObject*> sceneObjectListeners;
};
