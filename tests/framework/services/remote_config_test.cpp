/*
 * Checks how texts from a remote configuration file turn into numbers, flags and lists, and when
 * they reach variables of the program. Each test writes its JSON to the test host's disk, boots
 * the managers and asks for values by key and default. A text that does not convert yields the
 * default and leaves an error, collected in the order of the calls. The last test takes the other
 * route, where values are pushed into bound variables at the Init event.
 */
#include "framework/core/events/event_manager.h"
#include "framework/services/remote_config/remote_attribute.h"
#include "framework/services/remote_config/remote_config_manager.h"
#include "tests/support/framework_test.h"

using namespace testing;
using Remote = RemoteConfigManager;

namespace {

class RemoteConfigTest : public FrameworkTest {
protected:
    void Serve(std::string_view json) {
        host.disk.Write("remote-config.json", AsBytes(json));
        Boot("<RemoteConfigManager/><RemoteConfigSyncManager/>");
    }
};

TEST_F(RemoteConfigTest, ConvertsTextsAndFallsBackToDefaults) {
    Serve(R"({"int": " -7 ", "grouped": "+1,5e1", "flag": "TRUE", "words": "a, b,,c", "blank": " ", "number": 45})");
    EXPECT_EQ(Remote::GetInt("int", 0), -7);
    EXPECT_EQ(Remote::GetInt("number", 0), 45);
    // The comma is dropped as a grouping mark, so the text reads as 15e1 = 150; as a decimal point
    // it would give 15.
    EXPECT_EQ(Remote::GetFloat("grouped", 0), 150);
    EXPECT_TRUE(Remote::GetBool("flag", false));
    EXPECT_THAT(Remote::GetStringList("words", {}), ElementsAre("a", "b", "c"));
    // A blank text counts as an empty list, so the default {1} is not used.
    EXPECT_THAT(Remote::GetIntList("blank", {1}), IsEmpty());
    EXPECT_THAT(Remote::GetFloatList("absent", {0.25f}), ElementsAre(0.25f));
    EXPECT_EQ(Remote::GetFloat("absent", 0.0000004f), 0);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertIsReported) {
    Serve(R"({"half": "12.5", "huge": "2147483648", "list": "1,x,3", "nan": "nan"})");
    EXPECT_EQ(Remote::GetInt("half", 3), 3);
    // The text is one above the largest 32-bit int.
    EXPECT_EQ(Remote::GetInt("huge", 3), 3);
    EXPECT_EQ(Remote::GetFloat("nan", 3), 3);
    EXPECT_THAT(Remote::GetIntList("list", {9}), ElementsAre(9));
    EXPECT_THAT(Remote::GetBoolList("list", {true}), ElementsAre(true));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith(R"(Error converting remote config "half" to "int": )"), HasSubstr("range"),
                            StartsWith(R"(Error converting remote config "nan" with value "nan" to "float": )"),
                            StartsWith(R"(Error converting remote config "list" to "int" list: )"),
                            EndsWith(R"(did not match "True" or "False". Received element value: 1)")));
}

TEST_F(RemoteConfigTest, AMalformedFileIsReportedOnceAndIgnored) {
    Serve(R"({"good": 1, "bad": )");
    // The key stands before the break in the JSON, yet nothing of the broken file is used.
    EXPECT_EQ(Remote::GetInt("good", 3), 3);
    EXPECT_EQ(Remote::GetInt("good", 4), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("remote-config.json")));
}

TEST_F(RemoteConfigTest, NewValuesReachMarkedFieldsOnlyAtTheNextRestart) {
    Serve(R"({"speed": 6.5, "names": "rex fido"})");
    float speed = 4;
    std::vector<std::string> names;
    const RemoteAttribute remoteSpeed("speed", speed), remoteNames("names", names);
    host.services.Analytics().Initialize();
    RunFor(1);
    EXPECT_EQ(speed, 4);

    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(speed, 6.5f);
    EXPECT_THAT(names, ElementsAre("rex", "fido"));
    // Overwritten by hand so that a second delivery would show by putting 6.5 back.
    speed = 1;
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(speed, 1) << "one delivery is announced once";
}

} // namespace
