/*
 * Builds a Model from its data tree, where attributes are settings and nested elements are parts
 * and shapes. It gathers the chain of bases, applies the settings of them all, and only then reads
 * their elements, because a shape takes its colours, gloss and detail at the moment it is read.
 * ReadElement and ReadPart call each other down the tree and hand on a Carrier, which tells the
 * part and the mirror image that receive the shapes. Parts are appended with parents first, the
 * order that PlaceParts relies on.
 */
#include "engine/render/models/model_reader.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/models/model.h"

#include <algorithm>
#include <map>

namespace {

constexpr int MIN_SEGMENTS = 3;
const Vec3 MOUTH_COLOR = Vec3(0x4a, 0x0c, 0x30) / 255.f;

const std::map<std::string, Shape::Kind> SHAPE_KINDS = {
    {"sphere", Shape::Kind::SPHERE},  {"box", Shape::Kind::BOX},   {"torus", Shape::Kind::TORUS},
    {"lathe", Shape::Kind::LATHE},    {"cone", Shape::Kind::CONE}, {"cylinder", Shape::Kind::CYLINDER},
    {"capsule", Shape::Kind::CAPSULE}};
const std::map<std::string, PaintMark::Kind> MARK_KINDS = {
    {"eye", PaintMark::Kind::EYE},   {"mouth", PaintMark::Kind::MOUTH}, {"oval", PaintMark::Kind::OVAL},
    {"rect", PaintMark::Kind::RECT}, {"line", PaintMark::Kind::LINE},   {"poly", PaintMark::Kind::POLY}};

// The element's own name picks the kind. `what` only words the error, as in "<ball> is not a
// shape".
template <class Kind>
Kind KindOf(const DataNode& element, const std::map<std::string, Kind>& kinds, std::string_view what) {
    const auto found = kinds.find(element.key);
    if (found == kinds.end()) element.Fail("<" + element.key + "> is not " + std::string(what));
    return found->second;
}

// Flags are written "1" or "true".
bool ReadFlag(Fields& fields, std::string_view name) {
    // Stays as it is when the field is absent, so a missing flag is false.
    std::string text = "0";
    fields(name, text);
    const bool set = text == "1" || text == "true";
    fields.Check(set || text == "0" || text == "false", std::string(name) + " must be 0 or 1");
    return set;
}

// "a b, c d, ...": the commas are only for the eye.
template <class Point>
std::vector<Point> ReadPoints(Fields& fields, std::string_view name, std::size_t least) {
    std::string text;
    fields.Required(name, text);
    std::ranges::replace(text, ',', ' ');
    const std::vector<std::string_view> words = Strings::Words(text);
    constexpr std::size_t WIDTH = Point::length();
    fields.Check(words.size() % WIDTH == 0 && words.size() >= least * WIDTH,
                 Format("{0} needs {1} or more points of {2} numbers", name, least, WIDTH));
    // For two-number points, "1 2, 3 4" makes four words and so two points; word 3 goes to point
    // 1, component 1.
    std::vector<Point> points(words.size() / WIDTH);
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::optional<float> number = Strings::ParseFloat(words[index]);
        if (!number) fields.Place().Fail(Format("\"{0}\" is not a number", words[index]));
        points[index / WIDTH][static_cast<int>(index % WIDTH)] = *number;
    }
    return points;
}

// A point given twice would leave the surface with no direction there.
void RequireDistinct(const Fields& fields, const auto& points) {
    // Only neighbours are compared, so an outline may still come back to an earlier point.
    fields.Check(std::ranges::adjacent_find(points) == points.end(), "a point is given twice in a row");
}

// The bases first, the model itself last.
std::vector<const DataNode*> Lineage(const DataNode& definition) {
    std::vector<const DataNode*> lineage{&definition};
    // Each parent goes in at the front, where the next turn looks for its base: C, then B C, then
    // A B C.
    while (const DataNode* base = lineage.front()->Find("base")) {
        const DataNode* parent = FindModelDefinition(base->text);
        if (!parent) base->Fail("no model \"" + base->text + '"');
        // Nodes are compared by address. Without this, two models based on each other would keep
        // the loop running forever.
        if (std::ranges::count(lineage, parent) > 0) base->Fail("a model cannot be based on itself");
        lineage.insert(lineage.begin(), parent);
    }
    return lineage;
}

class Reader final {
public:
    explicit Reader(Model& model) : model(model) {}

    void Read(const DataNode& definition) {
        const std::vector<const DataNode*> lineage = Lineage(definition);
        // A later value replaces an earlier one, so a variant's settings win, and they also reach
        // the shapes that it inherits, as no shape has been read yet.
        for (const DataNode* root : lineage)
            for (const DataNode& attribute : root->members) ReadSetting(attribute);
        // Must be the first part, since an empty Carrier points to index 0 for both the part and
        // its image.
        model.parts.push_back({.name = std::string(Model::ROOT_PART)});
        for (const DataNode* root : lineage)
            for (const DataNode& element : root->items) ReadElement(element, {});
    }

private:
    // The part that is being filled, and its mirror image if it has one.
    struct Carrier {
        // Indices rather than pointers, as model.parts grows and may move while the elements
        // inside a part are still being read.
        int part = 0;
        int mirrorPart = 0;

        // Without an image both indices are the same.
        bool IsMirrored() const { return part != mirrorPart; }
    };

    // Any name that is not a known setting defines a palette colour. It is resolved at once: a
    // colour defined as "skin" copies the skin of that moment and does not follow when a variant
    // changes it later. "base" is skipped because Lineage has dealt with it.
    void ReadSetting(const DataNode& attribute) {
        const std::map<std::string_view, float*> numbers = {
            {"scale", &model.scale}, {"hover", &model.hover}, {"shadow", &model.shadow}, {"squash", &model.squash},
            {"rate", &model.rate},   {"gloss", &gloss},       {"detail", &detail},       {"flash", &model.flash}};
        if (const auto number = numbers.find(attribute.key); number != numbers.end())
            ReadValue(attribute, *number->second);
        else if (attribute.key == "buried")
            ReadValue(attribute, model.buried);
        else if (attribute.key != "base")
            palette[attribute.key] = ResolveColor(attribute.text, attribute.place);
    }

    // The palette is searched first, so a model can give its own meaning to a name that would also
    // parse as a colour. Alpha is dropped.
    Vec3 ResolveColor(std::string_view text, const DataPlace& place) const {
        if (const auto named = palette.find(text); named != palette.end()) return named->second;
        const std::optional<Color> color = Color::Parse(text);
        if (!color) place.Fail("no colour \"" + std::string(text) + '"');
        return {color->r, color->g, color->b};
    }

    void ReadElement(const DataNode& element, Carrier carrier) {
        Fields::ReadRecord(element, [&](Fields& fields) {
            if (element.key == "part")
                ReadPart(fields, carrier);
            else
                model.shapes.push_back(ReadShape(fields, KindOf(element, SHAPE_KINDS, "a shape"), carrier));
        });
    }

    void ReadPart(Fields& fields, Carrier parent) {
        ModelPart part{.parent = parent.part};
        fields.Required("name", part.name);
        // Naming a part again, as a variant may, adds shapes to it.
        const Carrier carrier = model.FindPart(part.name) < 0 ? AddPart(fields, part, parent) : FindCarrier(part.name);
        // A part that was named before gets here without its pivot, rotation or swing being read
        // again, so it keeps its first ones, and its first parent.
        for (const DataNode* element : fields.TakeElements()) ReadElement(*element, carrier);
    }

    Carrier AddPart(Fields& fields, ModelPart part, Carrier parent) {
        fields("pivot", part.pivot);
        fields("rot", part.rotation);
        fields("swing", part.swing);
        fields("phase", part.phase);
        const bool mirror = ReadFlag(fields, "mirror"), sync = ReadFlag(fields, "sync");
        model.parts.push_back(part);
        // What hangs on a mirrored part needs an image too, even without a flag of its own, and
        // that image hangs on the parent's image.
        if (mirror || parent.IsMirrored()) {
            ModelPart& image = model.parts.emplace_back(part);
            image.name += Model::MIRROR_SUFFIX;
            image.parent = parent.mirrorPart;
            // Half a cycle turns the swing around: where the part's wave is at 1, its image's is
            // at -1, as with legs in a walk. With "sync" both move together.
            image.phase += sync ? 0 : 0.5f;
            // The image keeps the pivot and angles of the original; PartMotion reflects them.
            image.mirrored = true;
        }
        return FindCarrier(part.name);
    }

    Carrier FindCarrier(const std::string& name) const {
        const int part = model.FindPart(name);
        // An image is appended after its original and so has the higher index. If there is none,
        // FindPart gives a negative number and the maximum falls back to the part itself, which
        // IsMirrored reads as no image.
        return {part, std::max(part, model.FindPart(name + std::string(Model::MIRROR_SUFFIX)))};
    }

    Shape ReadShape(Fields& fields, Shape::Kind kind, Carrier carrier) const {
        // The model's gloss is the starting value here, which ReadFinish lets the shape override.
        Shape shape{.kind = kind, .gloss = gloss, .part = carrier.part, .mirrorPart = carrier.mirrorPart};
        ReadForm(fields, shape);
        fields("at", shape.at);
        fields("rot", shape.rotation);
        fields("size", shape.size);
        fields.Check(shape.size.x > 0 && shape.size.y > 0 && shape.size.z > 0, "a size must be positive");
        fields("repeat", shape.repeat);
        fields("tilt", shape.tilt);
        fields("hub", shape.hub);
        // A shape on a mirrored part is mirrored whether it asks or not, or the image part would
        // stay without it.
        shape.mirror = ReadFlag(fields, "mirror") || carrier.IsMirrored();
        ReadFinish(fields, shape);
        return shape;
    }

    void ReadForm(Fields& fields, Shape& shape) const {
        // The default for the kinds that do not set their own below. It must be set before "seg"
        // is read, which overrides it.
        shape.segments = 5;
        switch (shape.kind) {
        case Shape::Kind::SPHERE: shape.segments = 10; break;
        case Shape::Kind::BOX: fields("round", shape.round); break;
        case Shape::Kind::TORUS:
            // The radius field also serves cones and cylinders, so the torus sets its own default
            // when "r" is absent.
            if (!fields("r", shape.radius)) shape.radius = 1;
            fields("w", shape.thickness);
            break;
        case Shape::Kind::LATHE:
            shape.segments = 10;
            shape.profile = ReadPoints<Vec2>(fields, "pts", 2);
            RequireDistinct(fields, shape.profile);
            break;
        case Shape::Kind::CONE:
        case Shape::Kind::CYLINDER:
            fields("from", shape.from);
            fields("to", shape.to);
            fields("r", shape.radius);
            RequireDistinct(fields, std::array{shape.from, shape.to});
            break;
        case Shape::Kind::CAPSULE:
            // Four numbers a point: the position, and a fourth that is stored beside it.
            for (const Vec4& point : ReadPoints<Vec4>(fields, "path", 2)) shape.path.push_back({point, point.w});
            RequireDistinct(fields, shape.path);
            break;
        }
        fields("seg", shape.segments);
        // A box keeps its count exactly as given, whatever the model's detail.
        if (shape.kind == Shape::Kind::BOX) return;
        // Rounds down, but never below the minimum: 10 segments at a detail of 0.75 become 7, and
        // 5 at 0.5 become 2 and are raised to 3.
        shape.segments = std::max(MIN_SEGMENTS, static_cast<int>(static_cast<float>(shape.segments) * detail));
    }

    void ReadFinish(Fields& fields, Shape& shape) const {
        // A shape without a colour needs a "skin" from its model or a base, as the palette starts
        // with only ink and white.
        std::string colorText = "skin";
        fields("color", colorText);
        const std::vector<std::string_view> colors = Strings::Words(colorText);
        fields.Check(colors.size() == 1 || colors.size() == 2, "a shape has one colour, or a top and a bottom one");
        // With a single word, front and back are the same, so the shape has one colour throughout.
        shape.topColor = ResolveColor(colors.front(), fields.Place());
        shape.bottomColor = ResolveColor(colors.back(), fields.Place());
        fields("gloss", shape.gloss);
        fields("glow", shape.glow);
        shape.faceted = ReadFlag(fields, "facet");
        fields("face", shape.paintElevation);
        // Whatever is nested in a shape is a mark. The marks keep their order in the file.
        for (const DataNode* element : fields.TakeElements())
            Fields::ReadRecord(*element, [&](Fields& markFields) {
                shape.paint.push_back(ReadMark(markFields, KindOf(*element, MARK_KINDS, "paint")));
            });
    }

    PaintMark ReadMark(Fields& fields, PaintMark::Kind kind) const {
        PaintMark mark{.kind = kind};
        switch (kind) {
        case PaintMark::Kind::EYE:
            // Only a default: a "color" read at the end replaces it.
            mark.color = Vec3(1);
            fields("lid", mark.lid);
            fields("slant", mark.slant);
            fields("pupil", mark.pupil);
            break;
        case PaintMark::Kind::MOUTH:
            mark.color = MOUTH_COLOR;
            fields("teeth", mark.teeth);
            break;
        case PaintMark::Kind::OVAL: break;
        case PaintMark::Kind::RECT: fields("round", mark.round); break;
        case PaintMark::Kind::LINE:
            mark.points = ReadPoints<Vec2>(fields, "pts", 2);
            fields("w", mark.width);
            break;
        // A filled outline needs three corners, where a line makes do with two points.
        case PaintMark::Kind::POLY: mark.points = ReadPoints<Vec2>(fields, "pts", 3); break;
        }
        fields("at", mark.at);
        fields("size", mark.size);
        fields("rot", mark.rotation);
        fields("alpha", mark.alpha);
        fields("edge", mark.edge);
        fields("repeat", mark.repeat);
        mark.mirror = ReadFlag(fields, "mirror");
        // Assigned only when the field is there, so that the eye's and the mouth's own colours
        // survive.
        if (std::string color; fields("color", color)) mark.color = ResolveColor(color, fields.Place());
        return mark;
    }

    Model& model;
    // The transparent comparison lets find take a string_view without building a string. Both
    // entries can be redefined by a model.
    std::map<std::string, Vec3, std::less<>> palette{{"ink", MODEL_INK}, {"white", Vec3(1)}};
    // For shapes that give no gloss of their own.
    float gloss = 0.6f;
    float detail = 1; // multiplies segments
};

} // namespace

// Null when no file has that name. Otherwise the node belongs to DataFiles, and the caller must
// not free it.
const DataNode* FindModelDefinition(std::string_view id) {
    const std::string path = DataFiles::FindByStem("models", id, ".xml");
    return path.empty() ? nullptr : &DataFiles::Xml(path);
}

// Appends to the model and clears nothing, so `model` must come without parts: the root has to
// land at index 0.
void ReadModel(const DataNode& definition, Model& model) {
    Reader(model).Read(definition);
}
