/*
 * Checks the settings of a test, looks up its variants and draws one by weight. CheckValidity
 * turns down a test without a key in silence, and for others logs the first fault that FindFault
 * meets. The methods that pick a variant do no such check themselves: on a test without values,
 * GetRandomVariant throws from at().
 */
#include "framework/services/ab_tests/ab_test_config.h"

#include "engine/assets/fields.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"

#include <set>

namespace {

using Test = AbTestConfig::Test;

// The message in FindFault spells this limit out, so the two have to change together.
constexpr int MAX_ID = 20;

// Null when there is none.
const char* FindFault(const Test& test) {
    std::set<int> ids;
    for (const Test::Value& value : test.values) ids.insert(value.id);
    // NO_INDEX passes, as both indices are optional. With three values, -1 to 2 are accepted.
    const auto isIndex = [&](int index) { return index >= Test::NO_INDEX && index < std::ssize(test.values); };

    // Has to come before the id range check, which dereferences the ends of the set and so needs
    // at least one id.
    if (test.values.empty()) return "Values not defined!";
    if (*ids.begin() < 1 || *ids.rbegin() > MAX_ID) return "Id must be between 1 and 20!";
    // The set drops duplicates: ids 1, 2 and 2 leave two entries for three values.
    if (ids.size() < test.values.size()) return "Same id is not allowed!";
    if (!isIndex(test.defaultIndexForNonParticipants)) return "Default index is not valid!";
    if (!isIndex(test.overrideIndex)) return "Override index is not valid!";
    if (test.HasVariant("")) return "Variant must not be empty!";
    return nullptr;
}

} // namespace

bool Test::CheckValidity() const {
    if (key.empty()) return false;
    const char* fault = FindFault(*this);
    if (fault) VDebug::EditorLogError(fault);
    return !fault;
}

bool Test::HasVariant(std::string_view variant) const {
    return std::ranges::count(values, variant, &Value::variant) > 0;
}

int Test::GetVariantId(std::string_view variant) const {
    const auto found = std::ranges::find(values, variant, &Value::variant);
    if (found != values.end()) return found->id;
    VDebug::EditorLogError("Variant id not found!");
    return 0;
}

std::vector<int> Test::GetProbabilities() const {
    std::vector<int> weights;
    for (const Value& value : values) weights.push_back(value.probability);
    return weights;
}

const std::string& Test::GetRandomVariant() const {
    const std::vector<int> weights = GetProbabilities();
    // A negative index stands for no positive weight, and becomes 0, the first variant.
    return values.at(std::max(VRandom::Index(std::span(weights)), 0)).variant;
}

void Test::Value::Describe(Fields& fields) {
    fields("variant", variant);
    fields("probability", probability);
    fields("id", id);
}

void Test::Describe(Fields& fields) {
    fields("key", key);
    fields("values", values);
    fields("defaultIndexForNonParticipants", defaultIndexForNonParticipants);
    fields("overrideIndex", overrideIndex);
}

void AbTestConfig::Describe(Fields& fields) {
    fields("test1", tests[0]);
    fields("test2", tests[1]);
    fields("test3", tests[2]);
    // Places without a key are exempt, so several may stay empty. A key in use counts itself,
    // hence exactly 1.
    for (const Test& test : tests)
        fields.Check(test.key.empty() || std::ranges::count(tests, test.key, &Test::key) == 1, "two tests share a key");
}
