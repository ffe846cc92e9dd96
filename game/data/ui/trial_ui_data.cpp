/*
 * Looks up a trial's description by its difficulty's number; an undeclared difficulty borrows the
 * text of HARD.
 */
#include "game/data/ui/trial_ui_data.h"

#include "framework/core/localization/localization_utils.h"

std::string TrialUiData::Description() const {
    const TrialDifficulty described = IsDeclared(Difficulty()) ? Difficulty() : TrialDifficulty::HARD;
    return LocalizationUtils::GetLocalizedString("Challenges", Format("level-{0}", static_cast<int>(described)), "-");
}
