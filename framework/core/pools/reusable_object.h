// The base of every pooled object. One instance lives many lives, so a subclass resets itself in OnStart and OnRecycle.
// To act later on "this life" only, hold an ObjectUse.
#pragma once

#include "engine/scene/component.h"

#include <string>

class ObjectPool;
class Template;

class ReusableObject : public Component {
public:
    void Describe(Fields& fields) override;

    // Called when the object is handed out, and when it is taken back.
    virtual void OnStart() {}
    virtual void OnRecycle() {}

    // What its pool knows it by: the field "id", or else the name of its template.
    const std::string& Id() const;
    // Null unless a pool made it.
    const Template* GetTemplate() const { return source; }
    void SetTemplate(const Template* value) { source = value; }

    // Whether it waits in a pool.
    bool IsIdle() const { return idle; }

private:
    friend class ObjectPool;

    std::string id;
    const Template* source = nullptr;
    bool idle = false;
};
