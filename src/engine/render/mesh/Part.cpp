/*
 * Ties the fields of a part to their names in a model, checks each part once it is read, and lists
 * the materials that a tree of parts uses. The mesh builder relies on the checks: it takes for
 * granted that a part has a single shape and enough points for it.
 */
#include "engine/render/mesh/Part.h"

namespace tiptoe {
namespace {

// The messages in FindMistake spell out these numbers, so they change together.
constexpr int kMostCopies = 500, kMostSides = 96;

int CountShapes(const Part& part) {
    // Counts what is given, not what is visible: a box of size 0 is still a shape, and so is a
    // group.
    return !!part.box + !!part.ellipsoid + !!part.cone + !!part.cylinder + !!part.capsule + !!part.torus + !!part.quad +
           !!part.sphere + !!part.dome + !part.span.empty() + !part.tube.empty() + !part.lathe.empty() +
           !part.extrude.empty() + !part.parts.empty();
}

bool HasNegativeSize(const Part& part) {
    // A size that is not given counts as 0, which passes. The span reads the vector's components
    // as an array of floats.
    const auto least = [](auto size) { return size ? std::ranges::min(std::span(&size->x, size->length())) : 0; };
    return std::min({least(part.box), least(part.ellipsoid), least(part.cone), least(part.cylinder),
                     least(part.capsule), least(part.torus), least(part.quad), part.sphere.value_or(0),
                     part.dome.value_or(0)}) < 0;
}

// Gives the first mistake found, or an empty text if there is none. The texts are literals, so the
// view stays valid.
std::string_view FindMistake(const Part& part) {
    if (CountShapes(part) != 1) return "a part needs exactly one shape, or parts of its own";
    if (HasNegativeSize(part)) return "a size cannot be negative";
    if (!part.span.empty() && part.span.size() != 2) return "a span is two opposite corners";
    if (part.tube.size() == 1 || part.lathe.size() == 1) return "a tube or a lathe needs two points or more";
    if (!part.extrude.empty() && part.extrude.size() < 3) return "an extrusion needs three points or more";
    // An `at` written out as zero cannot be told from one left out, and passes.
    if (part.base && part.at != Vec3(0)) return "a part is placed by at or by base, not both";
    if (std::min(part.repeat, part.ring) < 1 || std::max(part.repeat, part.ring) > kMostCopies) {
        return "repeat and ring are 1 to 500";
    }
    // 0 stands for no choice: SweepOf then picks the sides by size.
    if (part.sides != 0 && (part.sides < 3 || part.sides > kMostSides)) return "sides are 3 to 96";
    return {};
}

}  // namespace

void Part::Describe(Type<Part>& type) {
    // A new shape also has to be counted in CountShapes, or parts that use it are turned away as
    // having none.
    type.Field("box", &Part::box).Field("span", &Part::span).Field("quad", &Part::quad);
    type.Field("sphere", &Part::sphere).Field("ellipsoid", &Part::ellipsoid).Field("dome", &Part::dome);
    type.Field("cylinder", &Part::cylinder).Field("cone", &Part::cone).Field("capsule", &Part::capsule);
    type.Field("torus", &Part::torus).Field("tube", &Part::tube).Field("lathe", &Part::lathe);
    type.Field("extrude", &Part::extrude).Field("parts", &Part::parts);

    type.Field("bevel", &Part::bevel).Field("radius", &Part::radius).Field("endRadius", &Part::endRadius);
    type.Field("depth", &Part::depth).Field("arc", &Part::arc).Field("rough", &Part::rough);
    type.Field("sides", &Part::sides).Field("smooth", &Part::smooth).Field("flat", &Part::flat);
    type.Field("taper", &Part::taper);

    type.Field("at", &Part::at).Field("base", &Part::base).Field("turn", &Part::turn).Field("scale", &Part::scale);
    type.Field("material", &Part::material).Field("color", &Part::color).Field("vary", &Part::vary);
    type.Field("repeat", &Part::repeat).Field("step", &Part::step).Field("ring", &Part::ring);
    type.Field("mirror", &Part::mirror);
}

void Part::AfterRead(const Node& node, Reader& reader) {
    const std::string_view mistake = FindMistake(*this);
    if (mistake.empty()) return;
    // After the report the part goes back to its defaults, with no shape and no children, so none
    // of its values reach the mesh.
    reader.Mistake(node, mistake);
    *this = {};
}

void CollectMaterials(const std::vector<Part>& parts, List<Asset<Material>>& materials) {
    for (const Part& part : parts) {
        // A group's material comes before those of its children. Wood holding iron and wood,
        // followed by glass, gives wood, iron, glass. These places become the vertices' slots.
        if (part.material && !materials.Contains(part.material)) materials.push_back(part.material);
        CollectMaterials(part.parts, materials);
    }
}

}  // namespace tiptoe
