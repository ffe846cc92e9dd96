/*
 * Collects definition nodes from the XML files of a data folder and finds styles and scenes among
 * them by name. Styles are indexed in a map when `styles` is constructed, while SceneNamed walks
 * its folder again at each call. Both hand out references to the parsed nodes, without copying
 * them.
 */
#include "engine/scene/definitions.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"

namespace Definitions {
namespace {

struct Styles {
    Styles() {
        for (const DataNode* style : InFolder("styles")) {
            if (style->key != "Style") continue;
            // Keys are views of the nodes' text and values point at the nodes, so the parsed files
            // must stay in place as long as the map. A repeated name fails with the first one's
            // place.
            const auto [entry, isNew] = byName.emplace(style->At("name").text, style);
            if (!isNew) FailRepeated(*style, *entry->second);
        }
    }

    std::map<std::string_view, const DataNode*> byName;
};

AppStatic<Styles> styles;

} // namespace

std::vector<const DataNode*> InFolder(std::string_view folder) {
    std::vector<const DataNode*> definitions;
    for (const std::string& path : DataFiles::List(folder, ".xml")) {
        const DataNode& root = DataFiles::Xml(path);
        if (root.Find("name")) {
            definitions.push_back(&root);
        } else {
            for (const DataNode& item : root.items) definitions.push_back(&item);
        }
    }
    return definitions;
}

const DataNode& Style(std::string_view name, const DataPlace& place) {
    const auto style = styles->byName.find(name);
    if (style == styles->byName.end()) place.Fail(fmt::format("no style \"{}\"", name));
    return *style->second;
}

const DataNode& SceneNamed(std::string_view name) {
    for (const DataNode* definition : InFolder("scenes")) {
        if (definition->key == "Scene" && definition->At("name").text == name) return *definition;
    }
    throw DataError(fmt::format("data/scenes: no scene \"{}\"", name));
}

void FailRepeated(const DataNode& repeat, const DataNode& first) {
    repeat.Fail(fmt::format("\"{}\" is already defined at {}", repeat.At("name").text, first.place.ToString()));
}

} // namespace Definitions
