// The pop-up that announces a newly opened chapter: the lock on its grey planet breaks, and the colours return.
#pragma once

#include "game/data/ui/chapter_ui_data.h"
#include "game/menus/popups/lock_announcement.h"

class ChapterUnlockMenu final : public LockAnnouncement, public ShownWith<ChapterUiData> {
public:
    void OnShow(const ChapterUiData& chapter) override;

private:
    void Close() override;
    Routine Appear(Planet planet);
};
