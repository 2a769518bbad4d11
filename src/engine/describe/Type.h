#pragma once

#include <bit>

#include "engine/describe/Codec.h"

namespace tiptoe {

class Sequence;

/// Picks one of several methods of the same name: `Overload<bool>(&FP_Control::Move)`.
template <class... Args>
inline constexpr auto Overload = []<class T, class Result>(Result (T::*method)(Args...)) { return method; };

namespace detail {

/// The parameter of a method, or the second parameter of a lambda whose first is the owner; void when there is none.
template <class F>
struct ParameterOf : ParameterOf<decltype(+std::declval<F>())> {};
template <class R, class T, class... A>
struct ParameterOf<R (*)(T, A...)> {
    static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
    using type = std::tuple_element_t<0, std::tuple<A..., void>>;
};
template <class R, class T, class... A>
struct ParameterOf<R (T::*)(A...)> : ParameterOf<R (*)(T, A...)> {};
template <class R, class T, class... A>
struct ParameterOf<R (T::*)(A...) const> : ParameterOf<R (*)(T, A...)> {};

/// How a value is held on its way to a parameter or from a getter: scene things as a Ref, text as a string.
template <class P>
struct Held {
    using Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
    static constexpr bool isTracked = std::is_base_of_v<Tracked, Bare>;
    static constexpr bool isText = std::is_same_v<Bare, std::string_view> || std::is_same_v<Bare, char>;
    using type = std::conditional_t<isTracked, Ref<Bare>, std::conditional_t<isText, std::string, Bare>>;

    static decltype(auto) Pass(void* held) {
        type& value = *static_cast<type*>(held);
        if constexpr (isTracked && std::is_pointer_v<P>) {
            return value.Get();
        } else if constexpr (isTracked) {
            return *value;
        } else {
            return (value);
        }
    }
};

template <class T, class Self, class F, class... Args>
void CallOperation(Self& self, F function, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<F, T&, Args...>, Sequence>) {
        self.StartSequence(std::invoke(function, self, std::forward<Args>(args)...));
    } else {
        static_cast<void>(std::invoke(function, self, std::forward<Args>(args)...));
    }
}

void AddField(TypeInfo& info, std::string_view name, const ValueType& type, ptrdiff_t offset);
void AddProperty(TypeInfo& info, std::string_view name, const ValueType& type, std::function<void(void*, void*)> get,
                 std::function<void(void*, void*)> set);
void AddOperation(TypeInfo& info, std::string_view name, const ValueType* argument,
                  std::function<void(void*, void*)> call);

/// Notes a component type that code adds to objects; the content check counts it as placed.
int NoteAddedByCode(const TypeInfo& (*type)());
/// The types noted, each perhaps several times, from the program's start on, whether or not that code has run.
std::vector<const TypeInfo& (*)()>& AddedByCode();

/// Fills in what a component has beyond a record; defined with Component.
template <class T>
void DescribeComponent(TypeInfo& info);

}  // namespace detail

/// What a `static void Describe(Type<T>&)` lists its fields and operations with.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the description of a base class. Call it first.
    template <class B>
    Type& Base() {
        // Members are at a fixed distance from the start, so a member of the base tells where the base lies.
        const char T::*start = std::bit_cast<const char B::*>(ptrdiff_t{0});
        info.Inherit(TypeOf<B>(), std::bit_cast<ptrdiff_t>(start));
        return *this;
    }

    template <class M, class Owner>
    Type& Field(std::string_view name, M Owner::*member) {
        static_assert(!std::is_function_v<M>, "use Property or Operation for a method");
        M T::*own = member;
        detail::AddField(info, name, ValueTypeOf<M>(), std::bit_cast<ptrdiff_t>(own));
        return *this;
    }

    /// A value behind a getter and a setter, each a method or a lambda that takes the owner first.
    /// The setter also runs while content is read, before OnCreate.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        using Result = detail::Held<std::invoke_result_t<Getter, T&>>;
        using Value = typename Result::type;
        std::function<void(void*, void*)> set;
        if constexpr (!std::is_null_pointer_v<Setter>) {
            static_assert(std::is_same_v<typename detail::Held<Parameter<Setter>>::type, Value>);
            set = Erased(setter);
        }
        const auto get = [getter](void* owner, void* value) {
            *static_cast<Value*>(value) = std::invoke(getter, *static_cast<T*>(owner));
        };
        detail::AddProperty(info, name, ValueTypeOf<Value>(), get, std::move(set));
        return *this;
    }

    /// A method, or a lambda that takes the owner first. One that returns a Sequence is started on the owner.
    /// A name may be given several times with different arguments.
    template <class F>
    Type& Operation(std::string_view name, F function) {
        const ValueType* argument = nullptr;
        if constexpr (!std::is_void_v<Parameter<F>>)
            argument = &ValueTypeOf<typename detail::Held<Parameter<F>>::type>();
        detail::AddOperation(info, name, argument, Erased(function));
        return *this;
    }

    /// Marks operations described above as ones that only content calls: a scene or a prefab binds each, and the
    /// content check says so of one that none binds.
    Type& BoundInContent(std::initializer_list<std::string_view> names) {
        info.MarkBoundInContent(names);
        return *this;
    }

private:
    template <class F>
    using Parameter = typename detail::ParameterOf<F>::type;

    template <class F>
    static std::function<void(void*, void*)> Erased(F function) {
        return [function](void* owner, [[maybe_unused]] void* argument) {
            if constexpr (std::is_void_v<Parameter<F>>) {
                detail::CallOperation<T>(*static_cast<T*>(owner), function);
            } else {
                detail::CallOperation<T>(*static_cast<T*>(owner), function, detail::Held<Parameter<F>>::Pass(argument));
            }
        };
    }

    TypeInfo& info;
};

/// The description of a component or record. A component with nothing to list needs no `Describe`.
template <class T>
const TypeInfo& TypeOf();

namespace detail {
/// Instantiated where code adds a T, and so noted before main.
template <class T>
inline const int addedByCode = NoteAddedByCode(&TypeOf<T>);
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made;
        made.name = NameOfType(typeid(T));
        if constexpr (std::is_base_of_v<Component, T>) detail::DescribeComponent<T>(made);
        if constexpr (Described<T>) {
            Type<T> type(made);
            T::Describe(type);
        }
        return made;
    }();
    return info;
}

}  // namespace tiptoe
