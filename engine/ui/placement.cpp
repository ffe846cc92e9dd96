/*
 * Reads anchors from data, first as one of the known names and otherwise as two or four numbers.
 */
#include "engine/ui/placement.h"

#include <cctype>

namespace {

constexpr std::pair<std::string_view, Anchors> NAMED_ANCHORS[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
};

} // namespace

void ReadValue(const DataNode& node, Anchors& anchors) {
    for (const auto& [name, named] : NAMED_ANCHORS) {
        if (name != node.text) continue;
        anchors = named;
        return;
    }
    // Text that starts with a letter can only be a misspelt name, so it is reported as such before
    // it is read as numbers.
    if (std::isalpha(static_cast<unsigned char>(node.text[0]))) node.Fail("no anchor \"" + node.text + '"');
    const auto shares = ReadAs<std::vector<float>>(node);
    if (shares.size() != 2 && shares.size() != 4) node.Fail("expected a name, a point or two corners");
    // With two numbers the second corner starts at index 0 again, so both anchors are the same
    // point; with four it starts at index 2.
    anchors = {{shares[0], shares[1]}, {shares[shares.size() - 2], shares.back()}};
}
