#pragma once

#include "framework/core/events/event_manager.h"
#include "tests/support/framework_test.h"

// The managers of the interface and those that they lean on, loaded, in a development build.
class InterfaceTest : public FrameworkTest {
protected:
    static constexpr Vec2 CENTER{288, 640};

    explicit InterfaceTest(bool development = true)
        : FrameworkTest({}, {.firstScene = "", .development = development}) {
        Boot(R"(<Object name="Audio"><AudioManager/><SfxManager/><Object name="SFXSource"/></Object>
                <Include file="scenes/startup/services.xml"/><Include file="scenes/startup/interface.xml"/>)");
    }

    // Makes the child "Canvas" of a new object, with these children.
    SceneObject& BuildCanvas(const std::string& components, const std::string& children) {
        SceneObject& root =
            InstantiateXml("<Template name='Root'>" + components + "<Object name='Canvas'><RectTransform/><Canvas/>" +
                           children + "</Object></Template>");
        Step();
        return root.Child("Canvas");
    }

    void Finger(int id, Touch::Phase phase, Vec2 position) {
        host.input.ReportTouch(id, phase, position);
        Step();
    }
};
