// Reads an <animator> element. Parameters and targets are declared by being used.

#include "engine/animation/controller.h"
#include "engine/assets/fields.h"
#include "engine/render/models/model.h"

#include <algorithm>

namespace Animation {
namespace {

constexpr float IDLE_PACE = 0.3f; // a model whose limbs are still only breathes

using Names = std::vector<std::string>;

// Builds one controller and is then spent, since Read moves it out. Parameters and targets are
// appended at their first mention and referred to by index, so nothing may be removed or reordered
// while reading.
class Reader final {
public:
    Controller Read(const DataNode& root) {
        Fields::ReadRecord(root, [this](Fields& fields) {
            // A name listed here gets a parameter though no state uses it, so that an Animator can
            // set it without an error.
            ReadTriggers(fields, "unused");
            // The root element is itself the base layer, at weight 1. Further layers start at 0
            // unless they give a weight.
            ReadLayer(fields, 1);
            for (const DataNode* layer : fields.TakeElements("layer")) {
                Fields::ReadRecord(*layer, [this](Fields& layerFields) { ReadLayer(layerFields, 0); });
            }
            ReadHand(fields, "rightHand", controller.rightHand);
            ReadHand(fields, "leftHand", controller.leftHand);
        });
        // A member is not moved on return by itself; without std::move the whole controller would
        // be copied.
        return std::move(controller);
    }

private:
    // The states are named first, so that each can lead to a later one.
    void ReadLayer(Fields& fields, float weight) {
        // The reference stays good because no other layer is added until this one has been read.
        Layer& layer = controller.layers.emplace_back();
        layer.weight = weight;
        fields("weight", layer.weight);
        const std::vector<const DataNode*> nodes = fields.TakeElements("state");
        fields.Check(!nodes.empty(), "a layer needs a state");
        for (const DataNode* node : nodes) {
            const std::string& name = node->At("name").text;
            if (layer.FindState(name) != NONE) node->Fail("there is already a state \"" + name + '"');
            layer.states.emplace_back().name = name;
        }
        // The list of states has its full length by now, so references to its elements hold while
        // each is filled in.
        for (size_t i = 0; i < nodes.size(); ++i) {
            Fields::ReadRecord(*nodes[i], [&](Fields& stateFields) { ReadState(stateFields, layer.states[i]); });
        }
    }

    void ReadState(Fields& fields, State& state) {
        fields("name", state.name);
        fields("fade", state.fade);
        // A speed parameter starts at 1, so the state plays normally until code sets it.
        if (std::string speed; fields("speed", speed)) state.speed = Parameter(speed, 1);
        state.triggers = ReadTriggers(fields, "on");
        state.during = ReadCondition(fields, "while");

        for (const DataNode* node : fields.TakeElements("go")) {
            Fields::ReadRecord(*node, [&](Fields& exitFields) { state.exits.push_back(ReadExit(exitFields)); });
        }
        const int next = ReadStateName(fields, "next");
        // Becomes an exit without triggers or terms that waits for the clip's end, placed behind
        // those from <go>.
        if (next != NONE) state.exits.push_back({next, {}, {}, true});
        ReadClip(fields, state, next != NONE);

        for (const DataNode* node : fields.TakeElements("event")) {
            Fields::ReadRecord(*node, [&](Fields& eventFields) { state.events.push_back(ReadEvent(eventFields)); });
        }
        // Stable, so that events at the same time keep their order in the file.
        std::ranges::stable_sort(state.events, {}, &Event::time);
    }

    void ReadClip(Fields& fields, State& state, bool hasNext) {
        Clip& clip = state.clip;
        clip.pace = IDLE_PACE;
        if (const int like = ReadStateName(fields, "like"); like != NONE) {
            const State& original = controller.layers.back().states[like];
            // States lie in one vector, so comparing addresses compares their order. A later
            // state, or the state itself, has no finished clip to copy yet.
            fields.Check(&original < &state, "a state can only be like an earlier one");
            clip = original.clip;
        }
        // Has to follow the copy from `like`, which brings its own setting. An explicit "loop"
        // still overrules it.
        if (hasNext) clip.loops = false;
        fields("loop", clip.loops);
        fields("length", clip.length);
        // A swing of 0.5 sets the pace to 1 and a swing of 0 sets it to 0.3. Without the field the
        // pace stays as it was, and an explicit "pace" on the next line wins.
        if (fields("swing", clip.swing)) clip.pace = clip.swing > 0 ? 1 : IDLE_PACE;
        fields("pace", clip.pace);
        fields.Check(clip.length.value_or(clip.pace) > 0, "a clip needs a positive length, or else a positive pace");
        // Keys are read last because their tracks are built with the clip's final `loops`. They
        // add to channels copied through `like`.
        for (const DataNode* node : fields.TakeElements("key")) {
            Fields::ReadRecord(*node, [&](Fields& keyFields) { ReadChannel(keyFields, clip); });
        }
    }

    void ReadChannel(Fields& fields, Clip& clip) {
        const auto readTrack = [&](std::string_view name, float rest) {
            DataNode keys;
            return fields(name, keys) ? std::optional(KeyTrack(keys, Vec3(rest), clip.loops)) : std::nullopt;
        };
        // The rest values are those that change nothing: 0 for a rotation or an offset, 1 for a
        // scale.
        Channel channel{NONE, readTrack("rot", 0), readTrack("move", 0), readTrack("scale", 1)};
        const auto add = [&](const Target& target) {
            channel.target = TargetIndex(target);
            clip.channels.push_back(channel);
            Target& keyed = controller.targets[channel.target];
            // The flags gather what all clips key of the target, so they are only ever switched
            // on.
            keyed.turns |= channel.rotation.has_value();
            keyed.moves |= channel.offset.has_value();
            keyed.scales |= channel.scale.has_value();
        };

        std::string name;
        if (fields("object", name)) return add({name, true});
        fields.Required("part", name);
        add({name});
        bool mirror = true;
        fields("mirror", mirror);
        // The same keys go to the part's mirror image as a second channel, unless "mirror" is
        // false. It is optional, so a model without that part is no error.
        if (mirror) add({name + std::string(Model::MIRROR_SUFFIX), false, true});
    }

    Exit ReadExit(Fields& fields) {
        Exit exit{ReadStateName(fields, "to"), ReadTriggers(fields, "on"),
                  ReadCondition(fields, "if").value_or(Condition{})};
        fields("atEnd", exit.atEnd);
        fields.Check(exit.state != NONE, "a <go> needs a state to go \"to\"");
        return exit;
    }

    static Event ReadEvent(Fields& fields) {
        Event event;
        fields.Required("at", event.time);
        fields.Required("call", event.action);
        fields("value", event.value);
        // Both ends are allowed: 0 is the clip's start and 1 its end.
        fields.Check(event.time >= 0 && event.time <= 1, "an event's time is a share of its clip, from 0 to 1");
        return event;
    }

    void ReadHand(Fields& fields, std::string_view tag, Hand& hand) {
        for (const DataNode* node : fields.TakeElements(tag)) {
            Fields::ReadRecord(*node, [&](Fields& handFields) {
                std::string part;
                handFields.Required("part", part);
                handFields.Required("at", hand.point);
                // The arm becomes a target even if no clip keys it, which lets ReachFor find its
                // part by index. Without the element the target stays NONE and the hand never
                // reaches.
                hand.target = TargetIndex({part});
            });
        }
    }

    int ReadStateName(Fields& fields, std::string_view field) const {
        std::string name;
        if (!fields(field, name)) return NONE;
        // Looks only in the layer being read, so a state cannot lead into another layer. A field
        // left out gives NONE, while an unknown name is an error.
        const int state = controller.layers.back().FindState(name);
        fields.Check(state != NONE, "no state \"" + name + '"');
        return state;
    }

    std::vector<int> ReadTriggers(Fields& fields, std::string_view field) {
        Names names;
        fields(field, names);
        std::vector<int> triggers;
        for (const std::string& name : names) triggers.push_back(Parameter(name));
        return triggers;
    }

    std::optional<Condition> ReadCondition(Fields& fields, std::string_view field) {
        Names names;
        // No field differs from an empty condition: `during` stays unset, while ReadExit turns it
        // into a condition that holds.
        if (!fields(field, names)) return std::nullopt;
        Condition condition;
        for (const std::string& name : names) {
            const bool negated = name.starts_with('!');
            // "!armed" becomes the parameter "armed", wanted false.
            condition.terms.push_back({Parameter(name.substr(negated ? 1 : 0)), !negated});
        }
        return condition;
    }

    // `initial` counts only at the first mention: a name already used as a trigger keeps its
    // default of 0 when a state later takes it as its speed.
    int Parameter(const std::string& name, float initial = 0) {
        if (controller.FindParameter(name) == NONE) {
            controller.parameters.push_back(name);
            controller.defaults.push_back(initial);
        }
        return controller.FindParameter(name);
    }

    int TargetIndex(const Target& wanted) {
        std::vector<Target>& targets = controller.targets;
        auto found = std::ranges::find_if(
            targets, [&](const Target& each) { return each.name == wanted.name && each.isObject == wanted.isObject; });
        // insert returns a fresh iterator, which is needed because growing the vector can
        // invalidate the old one.
        if (found == targets.end()) found = targets.insert(found, wanted);
        // One mention that is not optional makes the target required for good, whichever comes
        // first.
        found->isOptional &= wanted.isOptional;
        return static_cast<int>(found - targets.begin());
    }

    Controller controller;
};

} // namespace

Controller Controller::Read(const DataNode& root) {
    return Reader().Read(root);
}

} // namespace Animation
