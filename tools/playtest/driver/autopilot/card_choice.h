#pragma once

#include <span>

#include "game/data/ui/skill_ui_data.h"

// The index of the card that brings the hero nearest to a set of evolved weapons.
size_t ChooseCard(std::span<const SkillUiItem> cards);
