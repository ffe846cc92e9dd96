// Named queries, by which the framework asks the game a question without depending on it. A query has one responder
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
    // The responder returns nothing, bool, int, float or SceneObject*. It stays for good; a second one is refused.
    template <class Responder>
    static void Listen(const std::string& query, Responder responder) {
        if (!RespondersOf<decltype(responder())>().try_emplace(query, std::move(responder)).second)
            ReportSecondResponder(query);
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
    using Responders = std::map<std::string, std::function<Result()>>;

    template <class Result>
    static Responders<Result>& RespondersOf() {
        return std::get<Responders<Result>>(Instance().responders);
    }

    template <class Result>
    static Result Ask(const std::string& query, std::string_view kind);
    static void ReportSecondResponder(const std::string& query);

    std::tuple<Responders<void>, Responders<bool>, Responders<int>, Responders<float>, Responders<SceneObject*>>
        responders;
};
