// A callable kept in place: like std::function, but a callable of up to CAPACITY bytes (a
// lambda holding an owner pointer, a handle or two and a shared record) is stored inside the
// object instead of on the heap, so the per-frame callbacks of tweens cost no allocation. A
// larger one is still accepted and kept on the heap. Move-only.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t CAPACITY = 48>
class InlineFunction;

template <class R, class... Args, size_t CAPACITY>
class InlineFunction<R(Args...), CAPACITY> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    InlineFunction(F&& callable) {
        Assign(std::forward<F>(callable));
    }
    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    R operator()(Args... args) { return _ops->Invoke(_storage, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*Invoke)(void* storage, Args&&... args);
        void (*Move)(void* from, void* to);  // move-constructs into to and destroys from
        void (*Destroy)(void* storage);
    };

    template <class F>
    static constexpr bool FITS =
        sizeof(F) <= CAPACITY &&
        alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F>
    static const Ops* InPlaceOps() {
        static constexpr Ops ops{[](void* storage, Args&&... args) -> R {
                                     return (*static_cast<F*>(storage))(std::forward<Args>(args)...);
                                 },
                                 [](void* from, void* to) {
                                     ::new (to) F(std::move(*static_cast<F*>(from)));
                                     static_cast<F*>(from)->~F();
                                 },
                                 [](void* storage) { static_cast<F*>(storage)->~F(); }};
        return &ops;
    }
    template <class F>
    static const Ops* HeapOps() {
        static constexpr Ops ops{
            [](void* storage, Args&&... args) -> R {
                return (**static_cast<F**>(storage))(std::forward<Args>(args)...);
            },
            [](void* from, void* to) { *static_cast<F**>(to) = *static_cast<F**>(from); },
            [](void* storage) { delete *static_cast<F**>(storage); }};
        return &ops;
    }

    template <class F>
    void Assign(F&& callable) {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored> ||
                      requires(const Stored& s) { s == nullptr; }) {
            if (callable == nullptr) return;  // an empty std::function or null pointer stays empty
        }
        if constexpr (FITS<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
            _ops = InPlaceOps<Stored>();
        } else {
            *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<F>(callable));
            _ops = HeapOps<Stored>();
        }
    }
    void MoveFrom(InlineFunction& other) noexcept {
        if (!other._ops) return;
        other._ops->Move(other._storage, _storage);
        _ops = other._ops;
        other._ops = nullptr;
    }
    void Reset() {
        if (_ops) {
            const Ops* ops = _ops;
            _ops = nullptr;
            ops->Destroy(_storage);
        }
    }

    alignas(std::max_align_t) unsigned char _storage[CAPACITY];
    const Ops* _ops = nullptr;
};

}  // namespace engine
