// A long upright list, beside a ScrollView, of which only the rows in view exist. A row is an instance of the row
// template, directly under the content, named after the index of the item that it shows; item 0 is at the top. While
// the list is disabled its rows stay as they are.
//
//     list.onFill = [this](int index, SceneObject& row) { row.Get<StageRow>().Init(stages[index]); };
//     list.onHeight = [](int) { return 151; };
//     list.Init(stages.size());
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/padding.h"

#include <functional>
#include <map>

class RecyclingList final : public Component {
public:
    void Describe(Fields& fields) override;

    // Starts afresh with so many items: sizes the content and fills the rows in view.
    void Init(int count);
    // Fills the rows that exist again.
    void Refill();

    std::function<void(int index, SceneObject& row)> onFill;
    std::function<float(int index)> onHeight; // without it, the height of the template
    Padding padding;
    float spacing = 0;

private:
    struct Span {
        float top; // canvas units below the content's top
        float bottom;
    };

    void OnEnable() override { ShowRowsInView(); }
    void LateUpdate() override { ShowRowsInView(); }
    void ShowRowsInView();
    void AddRow(int index);
    // Sets aside all rows but those from `first` up to, not including, `end`.
    void KeepRows(int first, int end);
    SceneObject& Spares();

    TemplateRef rowTemplate = nullptr;
    int rowSiblingIndex = INT32_MAX; // where rows go among the content's other children
    std::vector<Span> spans;
    std::map<int, Ref<SceneObject>> rows; // by item
    Ref<SceneObject> spares;
};
