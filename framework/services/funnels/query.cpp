/*
 * Walks ordered lists of conditions and reports to analytics how far along each list the player
 * has come. Add registers a query, and one long-running routine evaluates the registered queries
 * in turn and drops one when its last state has just been reported. What was reported is kept by
 * query and state name, merged with the stored file on loading, and written at most once a pass.
 */
#include "framework/services/funnels/query.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr SaveFile QUERY_FILE{Query::SAVE_FILE_NAME, 0, SaveFields::Reading::STRICT};

// Each query with the states reported of it. A query whose list of states is damaged keeps those read before.
constexpr auto DescribeSent = [](SaveFields& fields, auto& queries) {
    // Save and Load share this description, so the order of the fields here is the layout of the
    // file.
    fields.List(queries, GameSave::MIN_STRING_SIZE + GameSave::INT_SIZE, [](SaveFields& entry, auto& query) {
        entry.Field(query.first);
        entry.KeepsEntry();
        entry.Field(query.second);
    });
};
constexpr float PASS_INTERVAL = 0.1f; // seconds of real time

// A condition that throws counts as not holding. The query stays registered and is asked again in
// the next pass, so the error can be logged repeatedly.
bool Holds(const std::string& query, const QueryState& state) {
    try {
        return state.condition();
    } catch (const std::exception& failure) {
        Log::Error(Format("Exception in Query state condition \"{0}/{1}\": {2}", query, state.name, failure.what()));
        return false;
    }
}

} // namespace

REGISTER_COMPONENT(Query);

void Query::Add(const std::string& name, std::vector<QueryState> states) {
    std::vector<QueryData>& queries = Instance().queries;
    if (std::ranges::find(queries, name, &QueryData::name) == queries.end())
        queries.push_back({name, std::move(states)});
}

// The first letter of each word is raised and the rest lowered: "has-dogs" splits into "has" and
// "dogs" and gives "HasDogs". Empty words, as from a doubled hyphen, add nothing.
std::string Query::ProcessEventName(std::string_view eventName) {
    std::string processed;
    for (const std::string_view word : Strings::Split(eventName, '-'))
        if (!word.empty()) processed += Strings::ToUpper(word.substr(0, 1)) + Strings::ToLower(word.substr(1));
    return processed;
}

void Query::Start() {
    ResourceManager::AddToLoadingQueue(this, &Query::Init, After<Analytics>());
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &Query::Load);
}

void Query::Init() {
    QUERY_FILE.LoadWhole([this] { Load(); });
    StartRoutine(UpdateEvents());
}

// Adds to what is held, so that what either side of a cloud load reported stays reported.
void Query::Load() {
    std::vector<std::pair<std::string, std::vector<std::string>>> stored;
    if (!QUERY_FILE.Load(stored, DescribeSent)) return Save();
    for (const auto& [query, states] : stored)
        for (const std::string& state : states)
            if (!IsAlreadySent(query, state)) AddSentEvent(query, state);
}

void Query::Save() const {
    QUERY_FILE.Save(sentEvents, DescribeSent);
}

// One query to a frame, which spreads the cost of the conditions.
Routine Query::UpdateEvents() {
    while (!ResourceManager::IsLoadingDone()) co_await NextFrame();
    while (true) {
        // An index rather than an iterator, because Add may grow the vector while the routine is
        // suspended between two queries.
        for (int i = 0; i < std::ssize(queries); ++i) {
            const QueryData query = queries[i]; // a condition may add queries
            if (Evaluate(query)) queries.erase(queries.begin() + i--);
            co_await NextFrame();
        }
        // One write covers all the states reported during the pass. The flag is cleared in the
        // same step, so a pass without news writes nothing.
        if (std::exchange(unsaved, false)) Save();
        co_await RealSeconds(PASS_INTERVAL);
    }
}

// Stops at the first state that does not hold. With states A, B and C, of which A and B hold, both
// are reported and the result is false. If all three hold in a later pass, A and B are skipped as
// already sent, C is reported, and the result is true, which removes the query.
bool Query::Evaluate(const QueryData& query) {
    bool isNew = false;
    for (const QueryState& state : query.states) {
        if (!Holds(query.name, state)) return false;
        isNew = !IsAlreadySent(query.name, state.name);
        if (!isNew) continue;
        Analytics::SendQueryEvent(ProcessEventName(query.name), ProcessEventName(state.name));
        AddSentEvent(query.name, state.name);
        unsaved = true;
    }
    return isNew;
}

void Query::AddSentEvent(const std::string& query, const std::string& state) {
    sentEvents[query].push_back(state);
}

bool Query::IsAlreadySent(const std::string& query, const std::string& state) const {
    const std::vector<std::string>* states = sentEvents.Find(query);
    return states && std::ranges::find(*states, state) != states->end();
}
