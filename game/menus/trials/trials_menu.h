// The challenges tab: a row for each chapter, which opens once the chapter has been completed.
#pragma once

#include "game/menus/main/main_menu_section.h"

class RecyclingList;

class TrialsMenu final : public MainMenuSection {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnSecondPress() override { InitScrollPosition(); }

private:
    void OnFirstShow() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateElements();

    Ref<RecyclingList> infiniteScroll;
};
