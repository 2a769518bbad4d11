/*
 * Registers lamps and room lighting by name, keeps the enabled ones in running lists, and works
 * out whether a room is lit. That answer combines the room's own switch with the state of a
 * renderer it may follow.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"
#include "engine/render/Running.h"

namespace tiptoe {

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
    type.Field("spotAngle", &Light::spotAngle).Field("switched", &Light::switched);
}

void Light::OnEnable() { Running<Light>::Add(this); }

void Light::OnDisable() { Running<Light>::Remove(this); }

void RoomLighting::Describe(Type<RoomLighting>& type) {
    type.Field("size", &RoomLighting::size).Field("center", &RoomLighting::center);
    type.Field("lamplight", &RoomLighting::lamplight).Field("daylight", &RoomLighting::daylight);
    type.Field("lit", &RoomLighting::lit).Field("follows", &RoomLighting::follows);
    type.Property("isLit", &RoomLighting::IsLit);
    // Sets only the room's own switch; `isLit` can still read false afterwards because of the
    // followed renderer.
    type.Operation("SetLit", [](RoomLighting& room, bool on) { room.lit = on; });
}

void RoomLighting::OnCreate() {
    // Keeps a renderer chosen beforehand. If the object has none either, `lit` alone decides.
    if (!follows) follows = Owner().Get<Renderer>();
}

void RoomLighting::OnEnable() { Running<RoomLighting>::Add(this); }

void RoomLighting::OnDisable() { Running<RoomLighting>::Remove(this); }

Bounds RoomLighting::Box() const { return Bounds::Around(center, size).Transformed(Owner().WorldMatrix()); }

// With a renderer to follow, both must agree: `lit` with index 0 is dark, and index 1 with `lit`
// off is dark too.
bool RoomLighting::IsLit() const { return lit && (!follows || follows->lightMapIndex == 1); }

}  // namespace tiptoe
