// Every draw that the rules make, from one shared generator that the host seeds at launch. The forms that take a seed
// use a generator of their own: they leave the shared one alone and give the same result on every launch.
#pragma once

#include "framework/core/utils/subtractive_random.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Utils {

class VRandom final {
public:
    template <class T>
    struct Domain {
        T min{};
        T max{};

        void Describe(auto& fields) {
            fields.Required("min", min);
            fields.Required("max", max);
        }
    };

    // The base of a weighted row in a config table.
    struct ProbabilityItem {
        float probability = 0; // a weight: a table need not sum to 1
    };

    // What a weighted draw gives when there is nothing to draw.
    static constexpr int NO_PICK = -1;

    static float Range(float min, float max);
    // max is exclusive; equal bounds give min.
    static int Range(int min, int max);
    static int Range(Domain<int> domain) { return Range(domain.min, domain.max); }

    // 0 to size - 1; 0 for size 0.
    static int Index(int size);
    // A position drawn in proportion to its weight, or NO_PICK.
    static int Index(std::span<const float> weights);
    static int Index(std::span<const int> weights);
    static int Index(std::span<const float> weights, int seed);
    // Draws among the entries not yet marked in `chosen`, and marks the pick.
    static int Index(std::span<const float> weights, std::vector<bool>& chosen);

    // Draws among rows that have a `probability`.
    template <class Row>
    requires requires(Row row) { row.probability; }
    static int Index(const std::vector<Row>& rows) {
        std::vector<float> weights;
        for (const Row& row : rows) weights.push_back(row.probability);
        return Index(weights);
    }

    // A copy of one element; throws when there is none.
    template <class List>
    static auto Random(const List& list) {
        if (std::empty(list)) throw std::out_of_range("Cannot draw from an empty list");
        return list[Index(static_cast<int>(std::size(list)))];
    }

    // `count` distinct elements in the order drawn; nothing when the list is too short.
    template <class T>
    static std::optional<std::vector<T>> Randoms(std::vector<T> list, int count) {
        if (std::ssize(list) < count) return std::nullopt;
        std::vector<T> drawn;
        while (std::ssize(drawn) < count) {
            const auto pick = list.begin() + Index(static_cast<int>(list.size()));
            drawn.push_back(std::move(*pick));
            list.erase(pick);
        }
        return drawn;
    }

    template <class List>
    static void Shuffle(List& list) {
        ShuffleWith(list, Shared());
    }

    template <class List>
    static void Shuffle(List& list, int seed) {
        SubtractiveRandom generator(seed);
        ShuffleWith(list, generator);
    }

private:
    static SubtractiveRandom& Shared();

    template <class List>
    static void ShuffleWith(List& list, SubtractiveRandom& generator) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::iter_swap(std::begin(list) + generator.Next(left), std::begin(list) + (left - 1));
    }
};

} // namespace Utils

using Utils::VRandom;
