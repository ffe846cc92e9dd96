#include "engine/physics/solid_contacts.h"

#include "engine/physics/collider_table.h"

#include <bit>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

constexpr float TOUCHING_GAP = 0.01f; // units
constexpr float SAME_CENTER = 1e-5f;  // units
constexpr float GOLDEN_ANGLE = 137.508f;

struct Separation {
    Vec2 normal; // from the first toward the second
    float gap;
};

// Circles on one spot part in a direction that differs from pair to pair, so that a pile opens into a disc.
Separation BetweenCircles(const Volume& first, const Volume& second, int pairNumber) {
    const Vec2 apart = OnGround(second.center - first.center);
    const float distance = glm::length(apart);
    const float gap = distance - first.radius - second.radius;
    if (distance > SAME_CENTER) return {apart * (1 / distance), gap};
    return {OnGround(Math::Heading(GOLDEN_ANGLE * static_cast<float>(pairNumber))), gap};
}

// A circle whose centre is inside the box leaves by the nearest side.
Separation BetweenCircleAndBox(const Volume& circle, const Volume& box) {
    const Vec2 along = Math::Normalized(OnGround(box.rotation * Math::RIGHT));
    const Vec2 across{-along.y, along.x};
    const Vec2 offset = OnGround(circle.center - box.center);
    const Vec2 local{glm::dot(offset, along), glm::dot(offset, across)};
    const Vec2 beyond = glm::abs(local) - OnGround(box.halfSize);

    Vec2 outward = glm::max(beyond, 0.0f);
    float distance = glm::length(outward);
    if (distance > 0) {
        outward /= distance;
    } else {
        outward = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
        distance = std::max(beyond.x, beyond.y);
    }
    const Vec2 normal = along * std::copysign(outward.x, -local.x) + across * std::copysign(outward.y, -local.y);
    return {normal, distance - circle.radius};
}

bool IsFixed(const ColliderEntry& entry) {
    return entry.mover == 0 || entry.volume.isBox;
}

} // namespace

void SolidContacts::Solve(const ColliderTable& colliders, std::span<const GroundGrid::Pair> candidates,
                          std::span<CrowdSolver::Mover> movers) {
    links.clear();
    linkSlots.clear();
    lastPushes.resize(colliders.SlotCount());
    for (const GroundGrid::Pair pair : candidates) {
        // The fixed one comes second, or else the larger, in the same way in every step. Without a branch, since which
        // comes first is a coin toss for the processor.
        const ColliderEntry& one = colliders[pair.first];
        const ColliderEntry& other = colliders[pair.second];
        const bool oneIsFixed = IsFixed(one);
        const bool otherIsFixed = IsFixed(other);
        const float oneRadius = one.volume.radius;
        const float otherRadius = other.volume.radius;
        const bool bySize = (oneRadius > otherRadius) | ((oneRadius == otherRadius) & (pair.first > pair.second));
        const bool swaps = (oneIsFixed & !otherIsFixed) | ((oneIsFixed == otherIsFixed) & bySize);
        const ColliderEntry& first = swaps ? other : one;
        const ColliderEntry& second = swaps ? one : other;
        const int firstSlot = swaps ? pair.second : pair.first;
        const int secondSlot = swaps ? pair.first : pair.second;
        if ((swaps ? otherIsFixed : oneIsFixed) || first.mover == second.mover) continue;

        const auto [normal, gap] = second.volume.isBox
                                       ? BetweenCircleAndBox(first.volume, second.volume)
                                       : BetweenCircles(first.volume, second.volume, firstSlot + secondSlot);
        links.push_back({first.mover, (swaps ? oneIsFixed : otherIsFixed) ? 0 : second.mover, normal, gap,
                         lastPushes[firstSlot].From(secondSlot)});
        linkSlots.push_back({firstSlot, secondSlot, first.isHeard || second.isHeard});
    }

    CrowdSolver::Solve(movers, links);

    touching.clear();
    for (const int slot : pushed) lastPushes[slot].count = 0;
    pushed.clear();
    for (size_t i = 0; i < links.size(); ++i) {
        const auto [first, second, isHeard] = linkSlots[i];
        if (links[i].push > 0) {
            pushed.push_back(first);
            lastPushes[first].Add(second, links[i].push);
        }
        if (isHeard && (links[i].push > 0 || CrowdSolver::FinalGap(movers, links[i]) <= TOUCHING_GAP)) {
            touching.push_back({first, second});
        }
    }
}

// The first from the slot, found without a branch: whether there is one is a coin toss for the processor.
float SolidContacts::Pushes::From(int slot) const {
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi32(slot);
    const auto matches = [&](int start) {
        const __m128i slots = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from[start]));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(slots, wanted))));
    };
    const unsigned held = (matches(0) | matches(4) << 4) & ((1U << count) - 1);
    return amounts[std::countr_zero(held | 1U << CAPACITY)];
#else
    for (int i = 0; i < count; ++i) {
        if (from[i] == slot) return amounts[i];
    }
    return 0;
#endif
}

void SolidContacts::Pushes::Add(int slot, float amount) {
    if (count == CAPACITY) return;
    from[count] = slot;
    amounts[count++] = amount;
}
