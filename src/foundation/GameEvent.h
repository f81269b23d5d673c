#pragma once
// A game event: a list of callbacks with one payload signature, through which components announce what
// happened to whoever listens.
//
//   class FactoryManager : public Component {
//   public:
//       static inline GameEvent<int> OnGrassSelled{"FactoryManager.OnGrassSelled"};   // class-wide
//   };
//   FactoryManager::OnGrassSelled.Subscribe<&CoinsManager::AddCoins>(this);           // in OnEnable
//   FactoryManager::OnGrassSelled.Unsubscribe<&CoinsManager::AddCoins>(this);         // in OnDisable
//   FactoryManager::OnGrassSelled.Raise(coins);
//
// A callback is a target object and a member function, stored as the target's address and a small
// trampoline; two callbacks are equal when both match. The list is immutable once built: subscribing and
// unsubscribing swap in a new copy, and a raise pins the copy it started with. So a handler may subscribe or
// unsubscribe (itself or another) while it runs and the change shows from the next raise on, and a raise
// allocates nothing. Main thread only.

#include "foundation/GameEventRegistry.h"

#include <memory>
#include <type_traits>
#include <vector>

template <class... Args> class GameEvent final : public GameEventRegistry::Entry {
    template <class M> struct MemberOwner;
    template <class M, class C> struct MemberOwner<M C::*> { using type = C; };

public:
    // The class that declares the member function `Handler`.
    template <auto Handler> using TargetOf = typename MemberOwner<decltype(Handler)>::type;

    // A per-instance event: not registered.
    GameEvent() : Entry(nullptr) {}
    // A class-wide event, registered under `name` ("Owner.OnEvent"), which must outlive the event.
    explicit GameEvent(const char* name) : Entry(name) {}

    // Appends the callback (target, Handler). Subscribing the same callback twice makes it run twice.
    template <auto Handler> void Subscribe(TargetOf<Handler>* target) {
        static_assert(std::is_invocable_v<decltype(Handler), TargetOf<Handler>*, Args...>,
                      "the handler must take the event's payload");
        auto next = std::make_shared<List>();
        if (_callbacks) {
            next->reserve(_callbacks->size() + 1);
            *next = *_callbacks;
        }
        next->push_back(Bind<Handler>(target));
        _callbacks = std::move(next);
    }

    // Removes the last occurrence of the callback (target, Handler); does nothing when it is not listed.
    template <auto Handler> void Unsubscribe(TargetOf<Handler>* target) {
        if (!_callbacks) return;
        const Callback callback = Bind<Handler>(target);
        const List& current = *_callbacks;
        for (size_t i = current.size(); i-- > 0;) {
            if (!(current[i] == callback)) continue;
            if (current.size() == 1) {
                _callbacks.reset();
                return;
            }
            auto next = std::make_shared<List>();
            next->reserve(current.size() - 1);
            next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(i));
            next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(i) + 1, current.end());
            _callbacks = std::move(next);
            return;
        }
    }

    // Calls every callback listed when the raise begins, in subscription order. An exception from a
    // handler ends the raise and reaches the caller.
    void Raise(Args... args) const {
        if (!_callbacks) return;
        const std::shared_ptr<const List> pinned = _callbacks;
        for (const Callback& callback : *pinned) callback.invoke(callback.target, args...);
    }

    // How many callbacks are listed (a callback subscribed twice counts twice).
    int Count() const { return _callbacks ? static_cast<int>(_callbacks->size()) : 0; }
    bool IsEmpty() const override { return !_callbacks; }
    // Drops every callback. Only the tests' leak check uses this; listeners unsubscribe.
    void Clear() override { _callbacks.reset(); }

private:
    struct Callback {
        void* target;
        void (*invoke)(void* target, Args... args);
        bool operator==(const Callback&) const = default;
    };
    using List = std::vector<Callback>;

    template <auto Handler> static void Invoke(void* target, Args... args) {
        (static_cast<TargetOf<Handler>*>(target)->*Handler)(args...);
    }
    template <auto Handler> static Callback Bind(TargetOf<Handler>* target) {
        return {static_cast<void*>(target), &Invoke<Handler>};
    }

    std::shared_ptr<const List> _callbacks; // null while empty
};
