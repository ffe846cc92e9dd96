/*
 * Keeps the rows in the order in which they were added, and a row's index serves as its position
 * for callers. Sharing gathers a summary from each row under a heading with the app's name and
 * version.
 */
#include "framework/core/debug/overlays/tunable_manager.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/platform/services/share_sheet.h"
#include "engine/scene/scene_object.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(TunableManager);

void TunableManager::Describe(Fields& fields) {
    DebugPanel::Describe(fields);
    fields.Action("OnShareClicked", this, &TunableManager::OnShareClicked);
}

int TunableManager::AddTunable(std::string name, Tunable::Setter setter, float value, float min, float max) {
    Tunable& row = AddRow().Get<Tunable>();
    tunables.emplace_back(row);
    row.SetVariable(std::move(name), std::move(setter), value, min, max);
    return int(tunables.size()) - 1;
}

// Later rows move up by one: after removing position 1 of three, the row at 2 is found at 1, so
// positions that callers still hold must be adjusted.
void TunableManager::RemoveTunable(int position) {
    if (position < 0 || position >= std::ssize(tunables)) return;
    tunables[position]->Object().Destroy();
    tunables.erase(tunables.begin() + position);
}

// Gives a heading such as "Name v1.0:" and below it one indented line for each row, like "
// Speed: 1.50".
std::string TunableManager::GetShareText() const {
    std::vector<std::string> rows;
    for (const Ref<Tunable>& tunable : tunables) rows.push_back("    " + tunable->GetSummary());
    return Format("{0} v{1}:\n{2}", App::GetDisplayName(), App::GetVersion(), Strings::Join(rows, "\n"));
}

void TunableManager::OnShareClicked() {
    Engine::GetHost().GetServices().Sharing().Share({.text = GetShareText()});
}
