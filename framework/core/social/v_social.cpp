/*
 * Packs the picture's path and the three texts into one request and hands it to the host's sharing
 * service.
 */
#include "framework/core/social/v_social.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/platform/services/share_sheet.h"

void VSocial::ShareImage(const std::string& path, const std::string& title, const std::string& subject,
                         const std::string& text) {
    Engine::GetHost().GetServices().Sharing().Share({path, title, subject, text});
}
