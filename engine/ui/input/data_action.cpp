/*
 * Parses the action that data names, finds the object to answer it and calls it there. ReadValue
 * fills in the path, name and arguments; Call later resolves the target afresh each time, so it
 * follows changes in the scene.
 */
#include "engine/ui/input/data_action.h"

#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace {

std::any ParseArgument(std::string_view word) {
    // Whole numbers are tried first, so "2" arrives as an int and "2.5" as a float.
    if (const auto whole = Strings::ParseInt(word)) return *whole;
    if (const auto number = Strings::ParseFloat(word)) return *number;
    if (word == "true" || word == "false") return word == "true";
    return std::string(word);
}

SceneObject* FindByPath(SceneObject& source, std::string_view path) {
    if (path.empty()) return &source;
    // A leading slash searches the current scene; any other path starts at the source.
    return path.starts_with('/') ? Scene::Current().Find(path.substr(1)) : source.FindChild(path);
}

} // namespace

SceneObject* DataAction::FindTarget(SceneObject& source) const {
    // A path that finds nothing skips the loop and gives null, which Call turns into an error.
    for (SceneObject* object = FindByPath(source, path); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->HasAction(name)) return object;
        }
    }
    return nullptr;
}

void DataAction::Call(SceneObject& source, const std::vector<std::any>& values) const {
    if (name.empty()) return;
    SceneObject* target = FindTarget(source);
    if (!target) throw DataError(fmt::format("{}: nobody answers the action \"{}\"", source.Path(), name));
    // Arguments from data replace the control's values altogether; the two are never joined.
    target->CallAction(name, arguments.empty() ? values : arguments);
}

void ReadValue(const DataNode& node, DataAction& action) {
    action = {};
    std::string_view call = node.text;
    // "/UI:OnStarPressed 2" gives the path "/UI", the name "OnStarPressed" and the int argument 2.
    if (const size_t colon = call.find(':'); colon != std::string_view::npos) {
        action.path = call.substr(0, colon);
        call.remove_prefix(colon + 1);
    }
    for (const std::string_view word : Strings::Words(call)) {
        if (action.name.empty())
            action.name = word;
        else
            action.arguments.push_back(ParseArgument(word));
    }
}
