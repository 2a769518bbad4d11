#include "engine/render/MeshRenderer.h"
#include "engine/render/draw/DressedMesh.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// The red of the first vertex, dressed in white that is charred by the material, by the renderer, or both.
TEST(Burn, ARendererCharsItsOwnMaterialsAndAMoreCharredMaterialKeepsItsOwn) {
    TestRun run("- {name: Model, MeshRenderer: {parts: [{box: 1}]}}");
    const Mesh& mesh = run.Get<MeshRenderer>().GetMesh();
    struct Row {
        float materialBurn, rendererBurn;
        int red;
    };
    for (const Row& row : {Row{0, 0, 255}, {0, 1, 33}, {0, 0.5f, 144}, {1, 0, 33}, {1, 0.5f, 33}}) {
        Material white;
        white.color = Color(1, 1, 1);
        white.burn = row.materialBurn;
        MaterialOverrides overrides;
        overrides.burn = row.rendererBurn;
        DressedMesh dressed;
        dressed.Dress(mesh, {&white, 1}, 1, overrides, nullptr);
        EXPECT_NEAR(dressed.vertices.at(0).color[0], row.red, 1) << row.materialBurn << " " << row.rendererBurn;
    }
}

}  // namespace
}  // namespace tiptoe
