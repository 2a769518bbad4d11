#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// A smooth line through points in its object's space, measured in metres along itself.
class CartTrack : public Component {
public:
    static void Describe(Type<CartTrack>& type);

    void OnCheckContent() override;

    /// Brings a distance onto the track: round a closed one, to the nearer end of an open one.
    float Confine(float distance);
    /// The place at that distance and the way the track runs there, in the world.
    Ray At(float distance);

private:
    /// `along` counts points: 1.5 is halfway from the second to the third.
    Vec3 Spline(float along) const;
    Vec3 Point(int index) const;
    const std::vector<float>& Distances();

    List<Vec3> points;
    bool closed = false;
    /// From the start to each of a row of evenly numbered places on the spline.
    std::vector<float> distances;
};

/// Carries its object along a track, facing the way the track runs.
class TrackCart : public Component {
public:
    static void Describe(Type<TrackCart>& type);

    void OnLateUpdate() override;

    Ref<CartTrack> track;
    float speed = 0;
    /// Metres from the start of the track.
    float distance = 0;
};

}  // namespace tiptoe
