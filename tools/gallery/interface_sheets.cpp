// The icons, the widget kit, and every screen as it is authored.

#include "engine/core/format.h"
#include "engine/render/drawable.h"
#include "engine/render/render_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/paint/canvas_pass.h"
#include "engine/ui/paint/paint_tree.h"
#include "engine/ui/skin/icon.h"
#include "engine/ui/text.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/kit_page.h"

#include <span>

namespace {

// Exactly 8 by 8 cells of 144 x 160, which is where the 64 icons of a page come from. Change the
// three together.
constexpr Int2 PAGE_SIZE{1152, 1280};
constexpr Int2 KIT_SIZE{1152, 1500};
// Must agree with the size of the stand in SCREENS; Exhibit also takes the middle of the picture
// from it.
constexpr Int2 SCREEN_SIZE{576, 1280};
constexpr size_t ICONS_PER_PAGE = 64;

// Each is shown large, and at the size by which icons are judged.
void DrawIconPage(Gallery& gallery, std::span<const Icon* const> icons, std::string_view name) {
    SceneObject& page = InstantiateXml(R"(
        <Object name="Icons">
          <RectTransform/><Canvas/><Box color="#2a1a8c"/><GridLayout cellSize="144 160"/>
        </Object>)");
    for (const Icon* icon : icons) {
        SceneObject& cell = InstantiateXml(R"(
            <Object name="Cell">
              <Image name="Large" at="-18 18" size="100"/>
              <Image name="Small" at="46 -20" size="48"/>
              <Text name="Name" style="caption" fontSize="15" minFontSize="10" wrap="false" at="0 -58" size="140 32"/>
            </Object>)",
                                           &page);
        for (Image* image : cell.FindAllInChildren<Image>()) image->SetIcon(icon->name);
        cell.Get<Text>("Name").SetText(icon->name);
    }
    // Runs a frame with the whole page in place before the picture is taken.
    gallery.Advance();
    gallery.SavePicture(name, Renderer::Capture());
    // The next page is built into the same scene, so this one has to go first.
    gallery.ClearScene();
}

const Sheet ICONS("icons", [](Gallery& gallery) {
    gallery.SetScreenSize(PAGE_SIZE);
    std::vector<const Icon*> icons = Icon::All();
    // The folder is part of what is matched, so a filter can pick out a whole folder of icons.
    std::erase_if(icons, [&](const Icon* icon) { return !gallery.Wants(icon->folder + '/' + icon->name); });
    // With 130 icons the pages hold 64, 64 and 2, and are called "icons", "icons-2" and "icons-3".
    // With none left after the filter, nothing is written.
    for (size_t first = 0, page = 1; first < icons.size(); first += ICONS_PER_PAGE, ++page) {
        DrawIconPage(gallery, std::span(icons).subspan(first, std::min(ICONS_PER_PAGE, icons.size() - first)),
                     page == 1 ? "icons" : Format("icons-{0}", page));
    }
});

const Sheet KIT("kit", [](Gallery& gallery) {
    gallery.SetScreenSize(KIT_SIZE);
    InstantiateXml(KitPage());
    gallery.Advance(0.3f);
    gallery.SavePicture("kit", Renderer::Capture());
});

// Shows a tree that is never woken, so that a screen can be seen without the game that its code expects.
class Exhibit final : public Drawable {
public:
    void SubmitToScreen(RenderView& view) override {
        Painter& painter = view.Pass<CanvasPass>().GetPainter(view);
        // Moves the origin to the middle of the screen, at 288, 640, before the tree is painted.
        painter.Move(Vec2(SCREEN_SIZE) / 2.0f);
        PaintTree(painter, *stand);
        // A screen with a canvas of its own is drawn above the rest, as in the game.
        const auto* canvas = screen->Find<Canvas>();
        if (canvas && canvas->SortsItself()) PaintTree(painter, *screen);
    }

    Ref<SceneObject> stand;
    Ref<SceneObject> screen;
};

const Sheet SCREENS("screens", [](Gallery& gallery) {
    gallery.SetScreenSize(SCREEN_SIZE);
    for (const Template* definition : Template::All()) {
        if (!definition->IsScreen() || definition->IsAbstract() || !gallery.Wants(definition->Name())) continue;
        // The stand is inactive, and the screen is created beneath it, so the screen stays asleep
        // even though it is switched on itself below.
        SceneObject& stand = InstantiateXml(R"(
            <Object name="Stand" active="false" size="576 1280"><RectTransform/><Canvas/><Box skin="space"/></Object>)");
        SceneObject& screen = definition->Instantiate(&stand);
        // A screen may be authored hidden, so its own switch, canvas and opacity are all set to
        // visible.
        screen.SetActive(true);
        if (auto* canvas = screen.Find<Canvas>()) canvas->SetEnabled(true);
        if (auto* group = screen.Find<CanvasGroup>()) group->SetAlpha(1);
        // No frame is run before the capture, so the layout is worked out by hand, after the
        // screen has been switched on.
        Layout::Rebuild(stand);

        // The exhibit stands outside the inactive tree, as an active object of its own, and paints
        // that tree when the picture is drawn.
        Exhibit& exhibit = SceneObject::Create("Exhibit").Add<Exhibit>();
        exhibit.stand = stand;
        exhibit.screen = screen;
        gallery.SavePicture("screen-" + definition->Name(), Renderer::Capture());
        gallery.ClearScene();
    }
});

} // namespace
