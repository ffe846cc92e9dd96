/*
 * Looks a query up in the map that belongs to the wanted result type and calls the function stored
 * there. The typed functions go through Ask, which picks the map by its template argument; the
 * kind string serves just the error text. Answers are worked out afresh on each call, not cached.
 */
#include "framework/core/events/message_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

REGISTER_COMPONENT(MessageManager);

template <class Result>
Result MessageManager::Ask(const std::string& query, std::string_view kind) {
    const Listeners<Result>& candidates = ListenersOf<Result>();
    if (const auto found = candidates.find(query); found != candidates.end()) return found->second();
    Log::Error(Format("No listeners for {0} query \"{1}\"", kind, query));
    return Result();
}

void MessageManager::AskVoid(const std::string& query) {
    Ask<void>(query, "void");
}

bool MessageManager::AskBool(const std::string& query) {
    return Ask<bool>(query, "bool");
}

int MessageManager::AskInt(const std::string& query) {
    return Ask<int>(query, "int");
}

float MessageManager::AskFloat(const std::string& query) {
    return Ask<float>(query, "float");
}

SceneObject* MessageManager::AskSceneObject(const std::string& query) {
    return Ask<SceneObject*>(query, "SceneObject");
}

int MessageManager::AskInt(const std::string& query, int fallback) {
    // Looking first keeps a missing listener out of the error log. A listener that answers 0 still
    // wins over the fallback.
    return ListenersOf<int>().contains(query) ? AskInt(query) : fallback;
}

float MessageManager::AskFloat(const std::string& query, float fallback) {
    return ListenersOf<float>().contains(query) ? AskFloat(query) : fallback;
}

void MessageManager::ReportSecondListener(const std::string& query) {
    Log::Error(Format("There is already a listener for query \"{0}\"", query));
}
