/*
 * Checks when preferences, the chosen locale and the app configuration take effect and what
 * outlives a restart. The tests call static interfaces such as Preferences and App, while the
 * fixture's host plays the device. Values in its key-value store survive Launch(), so a second
 * launch shows what was really saved. The first test runs CreateManagers() and RunLoadingQueue()
 * separately to look at the state between them.
 */
#include "engine/assets/string_tables.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"
#include "tests/support/framework_test.h"

using namespace testing;

namespace {

class SettingsTest : public FrameworkTest {
protected:
    SettingsTest() : FrameworkTest({"two-locales"}) {}

    static std::string Bones() {
        return LocalizationUtils::GetLocalizedString("Kennel", "bones", "3 bones", Named("count", 3));
    }
};

TEST_F(SettingsTest, SwitchesStartOnAndSurviveASuddenDeath) {
    CreateManagers();
    // Before the loading queue has run, the query answers false and logs an error instead of
    // failing.
    EXPECT_FALSE(Preferences::IsMusicOn());
    EXPECT_THAT(TakeErrors(), ElementsAre("Tried to access Music state before preferences were initialized"));
    RunLoadingQueue();
    EXPECT_EQ(host.keyValueStore.Get("selected-locale"), "en");
    EXPECT_EQ(host.keyValueStore.Get("notifications"), "1");

    Preferences::SetMusic(false);
    Preferences::SaveInt("sound", 2);
    Preferences::Flush();
    Launch();
    Boot();
    EXPECT_FALSE(Preferences::IsMusicOn());
    EXPECT_FALSE(Preferences::IsSoundOn()) << "only 1 is on";
    EXPECT_TRUE(Preferences::IsVibrationOn());
}

TEST_F(SettingsTest, AChosenLocaleIsAnnouncedOnceAndAppliedAtTheNextLaunch) {
    Boot("<LocaleChangeListener/>");
    // English has no entry for this key, so the text comes from the fallback argument and the miss
    // is logged.
    EXPECT_EQ(Bones(), "3 bones");
    EXPECT_TRUE(HasLogged("No translation found for"));

    int announcements = 0;
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, [&] { ++announcements; });
    // "en" is already selected and the second "de" changes nothing, so three calls give one
    // announcement.
    for (const char* locale : {"en", "de", "de"}) {
        Preferences::SetLocale(locale);
        Step(2);
    }
    EXPECT_EQ(announcements, 1);
    Reboot();
    EXPECT_EQ(Bones(), "3 Knochen");
}

TEST_F(SettingsTest, AFixedLabelFollowsTheLocaleAndItsKeyIsChecked) {
    Boot("<LocaleChangeListener/>");
    const Text& label = InstantiateXml(R"(<Text name="Label" style="label" key="Kennel/title"/>)").Get<Text>();
    EXPECT_EQ(label.GetText(), "Kennel");
    Preferences::SetLocale("de");
    Step(2);
    EXPECT_EQ(label.GetText(), "Zwinger");
    EXPECT_ANY_THROW(InstantiateXml(R"(<Text name="Label" style="label" key="Kennel/titel"/>)"));
}

TEST_F(SettingsTest, TheConfigurationYieldsToWhatExistsAndToRemoteValues) {
    AppConfig config = App::Config();
    // "tlh" has no string table and is dropped; the others keep the order of this list, not that
    // of the tables.
    config.enabledLocales = {"de", "tlh", "en"};
    config.requireInternetConnection = true;
    App::SetCurrentConfig(config);
    EXPECT_THAT(App::GetEnabledLocales(),
                ElementsAre(Field(&StringTables::Locale::code, "de"), Field(&StringTables::Locale::code, "en")));
    EXPECT_FALSE(App::RequireInternetConnection()) << "no store is targeted";

    host.disk.Write("remote-config.json", AsBytes(R"({"force-internet": true})"));
    Launch();
    EXPECT_TRUE(App::RequireInternetConnection());
}

} // namespace
