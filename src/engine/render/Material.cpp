/*
 * Registers every field of a material by name. A field added to the struct must be added here as
 * well, while the defaulted comparison takes it in by itself.
 */
#include "engine/render/Material.h"

namespace tiptoe {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color).Field("accent", &Material::accent).Field("texture", &Material::texture);
    type.Field("pattern", &Material::pattern).Field("scale", &Material::scale).Field("turn", &Material::turn);
    type.Field("aligned", &Material::aligned).Field("gloss", &Material::gloss).Field("metal", &Material::metal);
    type.Field("glow", &Material::glow).Field("unlit", &Material::unlit).Field("burn", &Material::burn);
    type.Field("transparent", &Material::transparent).Field("additive", &Material::additive);
    type.Field("twoSided", &Material::twoSided);
}

}  // namespace tiptoe
