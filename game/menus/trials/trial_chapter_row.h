// One chapter on the challenges tab: its planet and a button for each difficulty.
#pragma once

#include "engine/scene/component.h"

struct TrialUiData;

class TrialChapterRow final : public Component {
public:
    // `index` is the chapter's number less one, and `data` holds the trials of all completed chapters.
    void Init(int index, const std::vector<TrialUiData>& data, bool locked);
    // Shows nothing but a line that names the chapter to clear.
    void InitLocked(int chapter);
};
