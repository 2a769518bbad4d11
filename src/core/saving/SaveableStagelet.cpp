/*
 * Names a component's holders after the path of its object in the scene tree when the described
 * property switches that on.
 */
#include "core/saving/SaveableStagelet.h"

#include "core/saving/SaveWalk.h"

namespace tiptoe {
namespace {

/// A path that tells siblings of the same name apart.
std::string PlaceOf(const Object& object) {
    // A second child called Lamp under the root House becomes "House/Lamp#2"; a root is just its
    // name.
    const Object* parent = object.Parent();
    if (!parent) return object.Name();
    // Only earlier siblings count, so adding, removing or reordering an earlier namesake changes
    // the path.
    const auto elders = std::span(parent->Children()).first(object.SiblingIndex());
    const auto namesakes = std::ranges::count(elders, object.Name(), &Object::Name);
    return fmt::format("{}/{}#{}", PlaceOf(*parent), object.Name(), namesakes + 1);
}

}  // namespace

void SaveableStagelet::Describe(Type<SaveableStagelet>& type) {
    type.Property(
        "guidsFromPlace", [](SaveableStagelet& self) { return self.guidsFromPlace; },
        &SaveableStagelet::SetGuidsFromPlace);
}

void SaveableStagelet::SetGuidsFromPlace(bool on) {
    guidsFromPlace = on;
    if (on) SaveWalk::NameHolders(*this, PlaceOf(Owner()));
}

}  // namespace tiptoe
