// A copy of any data for an element whose class the holder does not know, as in a queue of pop-ups; or none. It reaches
// an element that is ShownWith or HiddenWith exactly its type. An element that takes no data ignores it, and one that
// takes another type logs an error.
#pragma once

#include "framework/core/ui/ui_element.h"

#include <any>

class UiData final {
public:
    UiData() = default;
    UiData(std::nullptr_t) {}
    template <class Data>
    UiData(Data data) : value(std::move(data)), deliver(&DeliverAs<Data>) {}

    explicit operator bool() const { return deliver != nullptr; }

    void Show(UiElement& element) const { Deliver(element, true); }
    void Hide(UiElement& element) const { Deliver(element, false); }

private:
    void Deliver(UiElement& element, bool showing) const;

    // False when the element does not take it.
    template <class Data>
    static bool DeliverAs(UiElement& element, const std::any& value, bool showing) {
        auto* shown = showing ? dynamic_cast<ShownWith<Data>*>(&element) : nullptr;
        auto* hidden = showing ? nullptr : dynamic_cast<HiddenWith<Data>*>(&element);
        if (shown) shown->OnShow(std::any_cast<const Data&>(value));
        if (hidden) hidden->OnHide(std::any_cast<const Data&>(value));
        return shown || hidden;
    }

    std::any value;
    bool (*deliver)(UiElement&, const std::any&, bool) = nullptr;
};
