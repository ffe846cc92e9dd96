/*
 * One Init fills a row and switches it on, the other switches it off, so the same rows serve every
 * show.
 */
#include "game/run/screens/pause/weapon_stats_item.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(WeaponStatsItem);

void WeaponStatsItem::Init(std::string_view icon, float share) {
    Object().SetActive(true);
    Object().Get<Image>("Icon").SetIcon(icon);
    Object().Get<Graphic>("Bar").SetFillAmount(share);
    // The share becomes a percentage: 0.256 is formatted as 25.6.
    Object().Get<Text>("Bar/Percentage").SetText(Format("%{0:N1}", share * 100));
}

void WeaponStatsItem::Init() {
    Object().SetActive(false);
}
