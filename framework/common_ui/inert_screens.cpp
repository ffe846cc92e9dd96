/*
 * Registers the four inert screens as components, without adding any behaviour.
 */
#include "framework/common_ui/inert_screens.h"

REGISTER_COMPONENT(WinMenu);
REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(BonusLevelGroup);
REGISTER_COMPONENT(LevelNumberIndicator);
