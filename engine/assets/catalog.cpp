/*
 * Keeps one test function for each kind of thing and asks it whether an id exists. An unknown kind
 * is a logic error, while an unknown id fails at its place in the data.
 */
#include "engine/assets/catalog.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/data_node.h"

namespace {

// Filled before main, and constant from then on.
std::map<std::string_view, Catalog::Test>& Tests() {
    // Being local, the map is built on first use, even by a constant in another file that is
    // initialized earlier.
    static std::map<std::string_view, Catalog::Test> tests;
    return tests;
}

} // namespace

Catalog::Catalog(std::string_view kind, Test test) {
    Tests()[kind] = test;
}

bool Catalog::Has(std::string_view kind, std::string_view id) {
    const auto test = Tests().find(kind);
    if (test == Tests().end()) throw std::logic_error(fmt::format("There is no catalog \"{}\"", kind));
    return test->second(id);
}

void Catalog::Require(std::string_view kind, std::string_view id, const DataPlace& place) {
    if (!Has(kind, id)) place.Fail(fmt::format("no {} \"{}\"", kind, id));
}
