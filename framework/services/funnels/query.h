// Funnels of ordered states. A state is reported to analytics once in the life of an installation, the first time that
// it holds together with every state before it.
//
//     Query::Add("hungry-dogs", {{"has-dogs", [this] { return dogs > 0; }}, {"no-bones", [this] { return !bones; }}});
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <string>

struct QueryState {
    std::string name; // kebab-case
    std::function<bool()> condition;
};

class Query final : public Component, public Singleton<Query> {
public:
    static constexpr const char* SAVE_FILE_NAME = "query.bin";

    // May be called before the loading step. The first call for a name wins.
    static void Add(const std::string& name, std::vector<QueryState> states);
    // "after-5-tries" gives "After5Tries".
    static std::string ProcessEventName(std::string_view eventName);

private:
    struct QueryData {
        std::string name;
        std::vector<QueryState> states;
    };

    void Start() override;
    void Init();
    void Load();
    void Save() const;
    Routine UpdateEvents();
    // Reports the states that are newly reached. True when the last one was among them.
    bool Evaluate(const QueryData& query);
    void AddSentEvent(const std::string& query, const std::string& state);
    bool IsAlreadySent(const std::string& query, const std::string& state) const;

    OrderedMap<std::string, std::vector<std::string>> sentEvents; // the states of each query
    std::vector<QueryData> queries;
    bool unsaved = false;
};
