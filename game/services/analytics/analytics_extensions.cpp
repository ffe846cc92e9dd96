#include "framework/services/analytics/analytics_extensions_base.h"
#include "game/data/devtools/developer_access.h"
#include "game/progression/levels/chapter_manager.h"

// Play time is reported with the campaign's progress, and nothing is reported once a cheat has run.
class AnalyticsExtensions final : public AnalyticsExtensionsBase {
public:
    int GetPlaytimeEventValue() const override {
        return ChapterManager::Exists() ? ChapterManager::Instance().GetCompletedChapterCount() : 0;
    }
    bool IsAnalyticsActive() const override { return !DeveloperAccess::Get().AreCheatsUsed(); }
};

REGISTER_COMPONENT(AnalyticsExtensions);
