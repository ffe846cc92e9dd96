// The A/B tests that a game runs, data/config/ab-tests.json.
#pragma once

#include <array>
#include <string>
#include <vector>

class Fields;

struct AbTestConfig {
    struct Test {
        struct Value {
            std::string variant;
            int probability = 0; // a weight
            int id = 0;          // 1 to 20, unique within the test

            void Describe(Fields& fields);
        };

        static constexpr int NO_INDEX = -1;

        std::string key; // empty for a place that holds no test
        std::vector<Value> values;
        // The variant for those who were playing before the test began; without it they draw one too.
        int defaultIndexForNonParticipants = NO_INDEX;
        int overrideIndex = NO_INDEX;

        // A development build logs what is wrong.
        bool CheckValidity() const;
        bool HasVariant(std::string_view variant) const;
        // 0 for a variant that it does not have.
        int GetVariantId(std::string_view variant) const;
        std::vector<int> GetProbabilities() const;
        // The first when no weight is positive.
        const std::string& GetRandomVariant() const;
        bool IsDefaultIndexValid() const { return defaultIndexForNonParticipants != NO_INDEX; }
        const std::string& GetDefaultVariant() const { return values.at(defaultIndexForNonParticipants).variant; }

        void Describe(Fields& fields);
    };

    // A test's place selects its custom dimension in analytics.
    std::array<Test, 3> tests;

    void Describe(Fields& fields);
};
