#include "kit/sample/sample_ui_manager.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/input/input_state.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/input/input.h"
#include "framework/core/ui/overlays/wait_overlay.h"
#include "game/menus/shell/message_box.h"

#include <algorithm>

REGISTER_COMPONENT(SampleUiManager);

namespace {

constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5f;

} // namespace

void SampleUiManager::Describe(Fields& fields) {
    fields.Action("ShowMessage", this, &SampleUiManager::ShowMessage);
    fields.Action("OnAdRequested", this, &SampleUiManager::OnAdRequested);
    fields.Action("OnAdRequestOver", this, &SampleUiManager::OnAdRequestOver);
}

void SampleUiManager::ShowMessage(std::string message) {
    if (MessageBox* box = Show<MessageBox>(false, true)) box->ShowMessage(std::move(message));
}

void SampleUiManager::OnAdRequested() {
    Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void SampleUiManager::OnAdRequestOver() {
    Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

bool SampleUiManager::HandleBackButtonPress() {
    const std::vector<Ref<UiElement>> newestFirst(stack.rbegin(), stack.rend());
    return std::ranges::any_of(newestFirst,
                               [](const Ref<UiElement>& shown) { return shown && shown->HandleBackButton(); });
}

void SampleUiManager::Init() {
    EventManager::AddListener<Events::Core::Init>(this, &SampleUiManager::OnCoreInit);
}

// With nothing left to close, the back key leaves the app, as on a phone.
void SampleUiManager::Update() {
    const bool isBackPressed = Input::GetKeyDown(Key::ESCAPE) && !Engine::Input().IsTyping();
    if (isBackPressed && !HandleBackButtonPress()) Engine::Current().RequestBackground();
}

void SampleUiManager::OnCoreInit() {}
