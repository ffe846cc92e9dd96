// The bar under the name of a home card. On Recon it fills with the time gathered since the last claim, out of the
// most that Recon holds; on the chapter chest it reads "Ready!" while a chest waits, and otherwise fills with the best
// survival of the chest's chapter towards the minute that earns it. It only reads, twice a second while it shows.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Text;
class RectTransform;

class HomeCardBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Follow();
    void Show(float share, const std::string& text, bool ready);

    std::string card; // "recon" or "chapter-chest"
};
