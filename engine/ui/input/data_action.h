// The action that data names for a control: "OnClosePressed", with arguments "OnStarPressed 2", or with the path of
// the object to start from, "/UI:ShowSettingsMenu". It goes to the nearest object, from the control upward, on which a
// component describes an action of that name. Arguments are int, float, bool or string, by their looks.
#pragma once

#include <any>
#include <string>
#include <vector>

struct DataNode;
class SceneObject;

class DataAction final {
public:
    // Empty when data names none.
    const std::string& Name() const { return name; }
    // The object that would answer a control on `source`, or null.
    SceneObject* FindTarget(SceneObject& source) const;
    // `values` are passed unless data gives arguments. Throws when nobody answers.
    void Call(SceneObject& source, const std::vector<std::any>& values) const;

private:
    friend void ReadValue(const DataNode& node, DataAction& action);

    std::string path;
    std::string name;
    std::vector<std::any> arguments;
};

void ReadValue(const DataNode& node, DataAction& action);
