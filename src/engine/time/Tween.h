#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/time/Ease.h"

namespace tiptoe {

class Member;
class Object;
struct TweenJob;

/// A handle to a value that changes by itself over time. The tween ends when it completes, is killed or loses its
/// target; from then on the handle does nothing. It starts from whatever the value is once its delay is over.
///
///     pulse = Tween::Scale(*button, Vec3(1.2f), 1).WithEase(Ease::Linear).YoYo();
class Tween {
public:
    /// Shows the tween at a share of its way.
    using Show = std::function<void(float share)>;
    /// Runs when the tween starts: takes note of the present value and says how to go on from it.
    using Begin = std::function<Show()>;
    static constexpr int kForever = -1;

    Tween() = default;
    Tween(Tracked& target, float seconds, Begin begin);

    /// Any float, vector or colour behind a getter and a setter.
    template <class T, class Getter, class Setter>
    static Tween To(Tracked& target, Getter get, Setter set, T to, float seconds) {
        return Tween(target, seconds, [=]() -> Show {
            return [=, from = static_cast<T>(get())](float share) { set(Mix(from, to, share)); };
        });
    }
    /// A field of the target itself.
    template <class T>
    static Tween To(Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
        return To(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    /// A described value; it takes as many of the four numbers as it has.
    static Tween Property(Tracked& target, const Member& member, Vec4 to, float seconds);

    static Tween Move(Object& object, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Object& object, Vec3 position, float seconds);
    static Tween Scale(Object& object, Vec3 scale, float seconds);
    /// To local Euler angles, the long way round if they say so.
    static Tween Rotate(Object& object, Vec3 degrees, float seconds);
    /// Jitters the scale `vibrato` times a second by up to `strength`, and ends where it began.
    static Tween ShakeScale(Object& object, float seconds, float strength, int vibrato);
    /// Hands over more and more of the text, never half a character or half a rich-text tag.
    static Tween TypeText(Tracked& target, std::string text, std::function<void(std::string_view)> set, float seconds);

    /// The default is OutQuad.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    Tween WithId(std::string id) const;
    Tween Loops(int count = kForever) const;
    /// Loops there and back; each way counts as one.
    Tween YoYo(int count = kForever) const;
    Tween InRealTime(bool on = true) const;
    Tween OnComplete(std::function<void()> handler) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end and calls the handler. An endless tween only stops.
    void Complete() const;
    /// Runs it again from the value it first started with.
    void Restart() const;

    // Every tween of a target, or only those with an id.
    static void KillAll(const Tracked& target, std::string_view id = {});
    static bool AnyOn(const Tracked& target, std::string_view id = {});

private:
    /// Unlike Lerp, lets an ease overshoot.
    template <class T>
    static T Mix(T from, T to, float share) {
        return share == 1 ? to : from + (to - from) * share;
    }
    static Color Mix(Color from, Color to, float share) { return Lerp(from, to, share); }

    template <class T>
    Tween With(T TweenJob::*setting, T value) const;
    TweenJob* Job() const;

    Ref<Tracked> job;
};

}  // namespace tiptoe
