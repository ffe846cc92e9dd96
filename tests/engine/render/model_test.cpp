/*
 * Builds models from short XML texts and from the shipped ones and checks the meshes, the paint
 * and the placing of parts that come of them. Much is tested by measures that do not depend on how
 * a mesh is cut up, such as its volume, its number of corners or its set of triangles. The later
 * tests put a model into a scene and follow its bounds, its anchors and its material through the
 * renderer component.
 */
#include "engine/assets/data_node.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_mesh.h"
#include "engine/render/models/model_paint.h"
#include "engine/render/models/model_renderer.h"
#include "tests/support/engine_test.h"

#include <set>
#include <tuple>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by distance, within a thousandth, and writes the actual value into the message of a
// failure. The conversion to Vec3 lets it take other vector types that have x, y and z.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(Vec3(arg), expected) < 1e-3f;
}

class ModelTest : public EngineTest {
protected:
    ModelTest() : EngineTest({.firstScene = ""}, {"render"}) {}
};

// Positive when the triangles close a body and face outward.
float Volume(const ModelMesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose volume counts as negative when the
    // triangle faces the origin. In a closed body the parts outside it cancel, so the sum holds
    // wherever the body stands; a hole or a triangle turned inside out shifts it.
    float volume = 0;
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3)
        volume += glm::dot(corner(index), glm::cross(corner(index + 1), corner(index + 2))) / 6;
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardEvenWhenMirrored) {
    // Sizes are half extents: the box of 1 2 3 holds 2 * 4 * 6 = 48, and its mirror image makes it
    // 96. Were the image not wound the other way round, the two would cancel to 0. The lathe gives
    // a cone of radius 1 and height 3, so pi, and the capsule adds to its shaft of 0.314 the two
    // round ends, 0.004 together.
    const std::pair<std::string, float> cases[] = {
        {R"(<sphere size="1 2 1" seg="60"/>)", 8.378f},
        {R"(<box size="1 2 3" round="0" at="5 0 0" mirror="1"/>)", 96},
        {R"(<box round=".02"/>)", 8},
        {R"(<box round=".02" seg="8" repeat="3" at="0 0 4"/>)", 24},
        {R"(<cylinder from="1 0 0" to="1 0 2" r="1" seg="60" facet="1"/>)", 6.283f},
        {R"(<lathe pts="0 0, 1 0, 0 3" seg="60"/>)", 3.142f},
        {R"(<capsule path="0 0 0 .1, 0 10 0 .1" seg="60"/>)", 0.318f},
    };
    for (const auto& [shape, volume] : cases) {
        const Model model("test", DataNode::ParseXml("<model skin='ffffff'>" + shape + "</model>", "test.xml"));
        // The 1% leaves room for the flat sides of 60 segments and for the small rounding of the
        // boxes, both of which take away a little volume.
        EXPECT_NEAR(Volume(model.Mesh()), volume, volume * 0.01f) << shape;
    }
}

// A packed crowd is drawn coarser, as if its round shapes had half their segments, but never squarer than a hexagon
// where they were rounder; facets and few segments are meant to be seen.
TEST_F(ModelTest, ACoarseMeshHalvesTheSegmentsOfRoundShapesOnly) {
    // Of 20 segments 10 remain. Half of 10 is 5 and half of 8 is 4, and both are raised to 6; 6
    // itself was no rounder than a hexagon and may go down to 4, where it ends.
    const std::tuple<std::string, std::string> cases[] = {
        {R"(<sphere seg="20"/>)", R"(<sphere seg="10"/>)"},
        {R"(<sphere seg="10"/>)", R"(<sphere seg="6"/>)"},
        {R"(<sphere seg="8"/>)", R"(<sphere seg="6"/>)"},
        {R"(<sphere seg="6"/>)", R"(<sphere seg="4"/>)"},
        {R"(<sphere seg="4"/>)", R"(<sphere seg="4"/>)"},
        {R"(<sphere seg="20" facet="1"/>)", R"(<sphere seg="20" facet="1"/>)"},
        {R"(<cylinder from="0 0 0" to="0 1 0" r="1" seg="16"/>)",
         R"(<cylinder from="0 0 0" to="0 1 0" r="1" seg="8"/>)"},
    };
    const auto build = [](const std::string& shape) {
        return Model("test", DataNode::ParseXml("<model skin='ffffff'>" + shape + "</model>", "test.xml"));
    };
    // The number of indices stands for the number of segments, since the two shapes of a pair are
    // otherwise the same.
    for (const auto& [shape, like] : cases)
        EXPECT_EQ(build(shape).CoarseMesh().indices.size(), build(like).Mesh().indices.size()) << shape;
}

TEST_F(ModelTest, MistakesAreReportedWithTheirPlace) {
    // The line break in the first text puts the mistake on the second line, which the message has
    // to name. The other cases look for the word or phrase that tells what is wrong.
    const std::pair<std::string, std::string> cases[] = {
        {"<model>\n<sphere color='skn'/></model>", "test.xml:2: no colour \"skn\""},
        {"<model base='nobody'/>", "no model \"nobody\""},
        {"<model base='loop'/>", "based on itself"},
        {"<model skin='ffffff'><sphere radius='2'/></model>", "radius"},
        {"<model skin='ffffff'><ball/></model>", "<ball> is not a shape"},
        {"<model skin='ffffff'><capsule path='0 0 0 1, 0 1 0'/></model>", "points of 4 numbers"},
        {"<model skin='ffffff'><lathe pts='0 0, 1 1, 1 1'/></model>", "twice"},
    };
    for (const auto& each : cases) {
        // The matcher calls this itself to catch the error, so both the parsing and the building
        // must happen inside.
        const auto read = [&] { const Model model("test", DataNode::ParseXml(each.first, "test.xml")); };
        EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(each.second)));
    }
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
    for (const std::string& id : Model::AllIds()) {
        // This one is based on itself and is there to fail, as the test of mistakes shows; getting
        // it would throw.
        if (id == "loop") continue;
        const ModelMesh& mesh = Model::Get(id).Mesh();
        EXPECT_FALSE(mesh.indices.empty()) << id;
        // A NaN or an infinity in either vector makes the dot product NaN or infinite, so one
        // check covers all six numbers.
        const auto isSound = [](const auto& vertex) { return std::isfinite(glm::dot(vertex.position, vertex.normal)); };
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, isSound)) << id;
    }
}

// A facet's last corner is its own and carries its normal, and the others are shared; where paint lies, none is.
TEST_F(ModelTest, FacetsShareAllButTheirLastCornersUnlessPainted) {
    // Mirroring brings in triangles whose winding has to be turned, so the check of the normals
    // below covers these as well.
    const Model plain("test", DataNode::ParseXml(R"(<model skin="ffffff">
        <sphere seg="8" at="1 0 0" facet="1" mirror="1"/></model>)",
                                                 "test.xml"));
    const ModelMesh& mesh = plain.Mesh();
    ASSERT_EQ(mesh.flatIndexCount, std::ssize(mesh.indices));
    // Without sharing there would be as many vertices as indices.
    EXPECT_LT(mesh.vertices.size(), mesh.indices.size() / 2);
    std::set<std::uint32_t> lastCorners;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[first + index]].position; };
        // The normal follows from the order of the corners, so a facet wound the wrong way fails
        // even if its stored normal points outward.
        const Vec3 face = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        EXPECT_THAT(mesh.vertices[mesh.indices[first + 2]].normal, IsNear(face)) << first;
        // The insertion fails when another facet already ends in that vertex, which would give two
        // facets one normal.
        EXPECT_TRUE(lastCorners.insert(mesh.indices[first + 2]).second) << first;
    }

    const Model painted("test", DataNode::ParseXml(R"(<model skin="ffffff"><sphere seg="8" facet="1" face="0">
        <eye at=".4 .3" size=".08 .08"/></sphere></model>)",
                                                   "test.xml"));
    // Paint puts the whole sphere among the triangles that are not flat shaded by their last
    // corner, and each corner gets a vertex of its own.
    EXPECT_EQ(painted.Mesh().flatIndexCount, 0);
    EXPECT_EQ(painted.Mesh().vertices.size(), painted.Mesh().indices.size());
}

// An anchor places its one part apart from the drawing, which places them all: the two must agree to the bit.
TEST_F(ModelTest, OnePartIsPlacedAsAmongAllTheParts) {
    Mat4 placement = glm::mat4_cast(Math::AngleAxis(30, Math::UP));
    // The fourth column of a glm matrix holds the translation; together with the turn it makes an
    // error in the order of the products visible.
    placement[3] = Vec4(1, 2, 3, 1);
    for (const std::string& id : Model::AllIds()) {
        if (id == "loop") continue;
        const Model& model = Model::Get(id);
        std::vector<PartPose> poses(model.parts.size());
        for (std::size_t index = 0; index < poses.size(); ++index)
            poses[index] = {Math::AngleAxis(7.0f * float(index), Math::RIGHT), Vec3(0.1f * float(index)), Vec3(1.1f)};
        // An empty span stands for a model without poses, and both ways of placing have to take
        // it.
        for (const std::span<const PartPose> posed : {std::span<const PartPose>(), std::span<const PartPose>(poses)}) {
            std::vector<Mat4> all(model.parts.size());
            PlaceParts(model, placement, {0.3f, 0.8f}, posed, all);
            // Compared with == and not within a tolerance, so both functions must do the same
            // arithmetic in the same order.
            for (int index = 0; index < std::ssize(all); ++index)
                EXPECT_EQ(PlacePart(model, placement, {0.3f, 0.8f}, posed, index), all[index]) << id << ' ' << index;
        }
    }
}

// The shader that skips the paint takes the triangles on which no mark can show, even from a coarse mipmap.
TEST_F(ModelTest, OnlyTrianglesThatAMarkCanReachAreDrawnWithThePaint) {
    const Model model("test", DataNode::ParseXml(R"(<model skin="ffffff"><sphere seg="40" face="0">
        <eye at=".4 .3" size=".08 .08"/></sphere></model>)",
                                                 "test.xml"));
    const ModelMesh& mesh = model.Mesh();
    const Bitmap paint = PaintCells(mesh.paintCells);
    std::vector<std::uint32_t> indices = mesh.indices;
    // Reorders the indices in place and returns how many of them, counted as indices and not as
    // triangles, belong to the marked ones at the front.
    const int marked = PutMarkedFirst(mesh, paint, indices);
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, mesh.paintedIndexCount / 4);
    // Sorts whole triangles but leaves the three corners of each as they are, so the comparison
    // allows a new order of triangles and nothing else: none lost, doubled or wound differently.
    const auto triangles = [](std::span<const std::uint32_t> corners) {
        std::vector<std::array<std::uint32_t, 3>> all;
        for (std::size_t first = 0; first < corners.size(); first += 3)
            all.push_back({corners[first], corners[first + 1], corners[first + 2]});
        std::ranges::sort(all);
        return all;
    };
    EXPECT_EQ(triangles(indices), triangles(mesh.indices));

    // Whatever lies within a sixteenth of the cell of a triangle that goes without paint is clear.
    const int side = paint.height, reach = side / 16;
    // Between the marked indices and the end of the painted ones lie the triangles that are drawn
    // without paint although they belong to a painted shape.
    for (int first = marked; first < mesh.paintedIndexCount; first += 3) {
        Vec2 low(INFINITY), high(-INFINITY);
        for (int corner = first; corner < first + 3; ++corner) {
            // Paint coordinates are measured in heights of the picture on both axes, so one factor
            // turns them into pixels.
            low = glm::min(low, mesh.vertices[indices[corner]].paintAt * float(side));
            high = glm::max(high, mesh.vertices[indices[corner]].paintAt * float(side));
        }
        for (int y = std::max(int(low.y) - reach, 0); y < std::min(int(high.y) + reach + 1, paint.height); ++y)
            for (int x = std::max(int(low.x) - reach, 0); x < std::min(int(high.x) + reach + 1, paint.width); ++x)
                ASSERT_EQ(paint.pixels[(std::size_t(y) * paint.width + x) * 4 + 3], 0) << x << ' ' << y;
    }
}

TEST_F(ModelTest, AVariantRecoloursAndExtendsItsBase) {
    const Model variant(
        "test",
        DataNode::ParseXml("<model base='waver' skin='0000ff' scale='2'><part name='arm'><sphere/></part></model>",
                           "test.xml"));
    // The first shape comes from the base and takes the skin of the variant, so colours are looked
    // up after the two are joined.
    EXPECT_EQ(variant.shapes.front().topColor, Vec3(0, 0, 1));
    EXPECT_EQ(variant.squash, 0);
    // A part with a name that the base already has extends that part and adds none. Its new sphere
    // comes last among the shapes and is mirrored onto the other arm.
    EXPECT_EQ(variant.parts.size(), Model::Get("waver").parts.size());
    EXPECT_EQ(variant.shapes.back().mirrorPart, variant.FindPart("arm.mirror"));
}

TEST_F(ModelTest, BoundsFollowTheObject) {
    SceneObject& object =
        InstantiateXml(R"(<ModelRenderer name="M" model="waver" position="10 0 0" rotation="0 90 0" scale="2"/>)");
    const Bounds bounds = object.Get<ModelRenderer>().GetBounds();
    // The scale of 2 and the turn by 90 degrees, which swaps x and z, are both in these numbers:
    // unscaled and unturned, the bounds are 6 by 2 by 2 round (0, 1, 0).
    EXPECT_THAT(bounds.center, IsNear(Vec3(10, 2, 0)));
    EXPECT_THAT(bounds.size, IsNear(Vec3(4, 4, 12)));
}

TEST_F(ModelTest, AnchorsFollowTheSwingAndThePose) {
    SceneObject& object = InstantiateXml(R"(
        <ModelRenderer name="M" model="waver" swingSpeed="0">
          <PartAnchor name="Hand" part="hand" point="3 1 0"/>
          <PartAnchor name="OtherHand" part="hand.mirror" point="-3 1 0"/>
        </ModelRenderer>)");
    ModelRenderer& renderer = object.Get<ModelRenderer>();
    EXPECT_THAT(object.Child("Hand").Position(), IsNear(Vec3(-3, 1, 0)));

    renderer.SetSwing(1, 1);
    // A quarter of a second at one cycle a second brings the phase to 0.25. From (-3, 1, 0) to
    // (-1, 3, 0) the hand makes a quarter turn about (-1, 1, 0).
    RunFor(0.25);
    EXPECT_THAT(object.Child("Hand").Position(), IsNear(Vec3(-1, 3, 0)));
    EXPECT_THAT(object.Child("OtherHand").Position(), IsNear(Vec3(1, -1, 0))) << "half a cycle later";

    renderer.SetSwing(0, 0);
    EXPECT_NEAR(renderer.GetSwing().phase, 0.25f, 1e-3f) << "a change of speed makes no jump";
    // With the swing at 0 only the pose turns the arm, and the offset of the root is added to
    // everything that hangs on it, hence the 5 along z.
    renderer.Pose("arm.mirror").rotation = Math::AngleAxis(90, Math::FORWARD);
    renderer.Pose("root").offset = {0, 0, 5};
    // Poses reach the anchors with the next frame, so one has to pass before the position is read.
    Step();
    EXPECT_THAT(object.Child("OtherHand").Position(), IsNear(Vec3(1, 3, 5)));
    EXPECT_THROW(renderer.Pose("tail"), std::out_of_range);
}

TEST_F(ModelTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    auto& renderer = InstantiateXml(R"(<ModelRenderer name="M" model="waver" material="gold"/>)").Get<ModelRenderer>();
    // Asking for an own material gives this renderer a copy to change; the setting by name and the
    // field are the same value.
    renderer.OwnMaterial()->SetFloat("_Exposure", 5);
    EXPECT_EQ(renderer.GetMaterial().exposure, 5);
    EXPECT_EQ(Material::Get("gold")->exposure, 0);
    renderer.ResetMaterial();
    EXPECT_EQ(renderer.GetMaterial().exposure, 0);
    // After the reset the renderer is back at the shared material and not at a blank one, since
    // the gold is still there.
    EXPECT_EQ(renderer.GetMaterial().gold, 1);
}

} // namespace
