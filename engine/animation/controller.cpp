/*
 * Finds controllers by id, reads each from its XML file when first asked for and keeps it for
 * later calls. Names of states and parameters are searched for in order and become indices, with
 * NONE for an unknown name.
 */
#include "engine/animation/controller.h"

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"

#include <algorithm>
#include <map>

namespace Animation {
namespace {

// Get hands out references into this map; adding an entry to a std::map does not move the others.
AppStatic<std::map<std::string, Controller, std::less<>>> loaded;

std::string PathOf(std::string_view id) {
    return DataFiles::FindByStem("animations", id, ".xml");
}

const Catalog CONTROLLERS("animation controller",
                          [](std::string_view id) { return loaded->contains(id) || !PathOf(id).empty(); });

} // namespace

bool Condition::Holds(const std::vector<float>& values) const {
    // Any value but 0 counts as true, and a condition without terms holds.
    return std::ranges::all_of(terms, [&](Term term) { return (values[term.parameter] != 0) == term.wanted; });
}

int Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? NONE : static_cast<int>(found - states.begin());
}

const Controller& Controller::Get(std::string_view id) {
    if (const auto found = loaded->find(id); found != loaded->end()) return found->second;
    const std::string path = PathOf(id);
    if (path.empty()) throw DataError("no animation controller \"" + std::string(id) + '"');
    // Reading comes before the insertion, so a file that throws leaves no entry behind.
    return loaded->emplace(id, Read(DataFiles::Xml(path))).first->second;
}

const Controller& Controller::Plain() {
    static const Controller PLAIN =
        Read(DataNode::ParseXml(R"(<animator><state name="Move" swing="1"/></animator>)", "the plain controller"));
    return PLAIN;
}

int Controller::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? NONE : static_cast<int>(found - parameters.begin());
}

} // namespace Animation
