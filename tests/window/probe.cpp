// The desktop host with a tiny stand-in for the game, so that the window's test holds whatever the real screens show.
// It fills the screen with blue, keeps a red square under the finger, and logs what it is told.

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "host/desktop/desktop_folders.h"
#include "host/desktop/desktop_host.h"

namespace {

class Probe final : public Component {
public:
    void Start() override { Log::Info("started"); }

    void Update() override {
        const InputState& input = Engine::Input();
        for (const Touch& touch : input.Touches()) {
            Object().Child("Square").SetPosition(Canvas::ScreenToWorld(touch.position));
            if (touch.phase == Touch::Phase::BEGAN) Log::Info(fmt::format("press {}", Spell(touch.position)));
            if (touch.phase == Touch::Phase::ENDED) Log::Info(fmt::format("release {}", Spell(touch.position)));
        }
        if (input.WasPressed(Key::ESCAPE)) Log::Info("back");
        if (input.WasPressed(Key::W)) Log::Info(fmt::format("stick {}", Spell(input.StickPosition(Stick::LEFT))));
        if (!input.TypedText().empty()) Log::Info("typed " + input.TypedText());
    }

    void OnAppPause(bool paused) override {
        if (!paused) return Log::Info(fmt::format("foreground after {} frames", Time::FrameCount() - pausedAt));
        pausedAt = Time::FrameCount();
        // A slow write, which the host must see through.
        Engine::GetHost().GetWorker().Start([&disk = Engine::GetHost().GetDisk(), count = ++pauses] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            disk.WriteAtomically("pauses", AsBytes(std::to_string(count)));
        });
        Log::Info("background");
    }

private:
    static std::string Spell(Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); }

    int pausedAt = 0; // frame
    int pauses = 0;
};

} // namespace

int main() {
    DesktopHost host({FindDataFolder()}, DefaultProfileFolder());
    Engine engine(host, {.firstScene = ""});
    InstantiateXml(R"(<Canvas name="Screen">
                        <RectTransform/>
                        <Box name="Backdrop" color="#0000ff"/>
                        <Box name="Square" color="#ff0000" size="100 100"/>
                      </Canvas>)")
        .Add<Probe>();
    host.Run(engine);
}
