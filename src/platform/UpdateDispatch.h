#pragma once
// Calls a per-frame hook on the components registered with it, once per frame, in registration order:
// after the physics step and its trigger callbacks, before the components' OnUpdate. A scene service
// (`UpdateDispatch::Of(scene)`), so it outlives every component that registers.
//
//   UpdateDispatch::Of(Object().GetScene()).Register<&PlayerPosition::Tick>(this);     // in OnEnable
//   UpdateDispatch::Of(Object().GetScene()).Unregister<&PlayerPosition::Tick>(this);   // in OnDisable
//
// A hook is a (target, member function) pair, stored without allocation. Hooks may register and unregister
// (themselves or others) while the dispatch runs: one unregistered is not called again, not even later in
// the same dispatch; one registered is first called in the next frame. A target must unregister before it
// is destroyed. Main thread only.

#include <cstddef>
#include <type_traits>
#include <vector>

class Scene;

class UpdateDispatch {
    template <class M> struct MemberOwner;
    template <class M, class C> struct MemberOwner<M C::*> { using type = C; };

public:
    template <auto Hook> using TargetOf = typename MemberOwner<decltype(Hook)>::type;

    explicit UpdateDispatch(Scene& scene); // dispatches at the scene's physics slot, after the physics world
    UpdateDispatch(const UpdateDispatch&) = delete;
    UpdateDispatch& operator=(const UpdateDispatch&) = delete;

    static UpdateDispatch& Of(Scene& scene);

    // Adds (target, Hook) at the end of the order; registering a pair already registered does nothing.
    template <auto Hook> void Register(TargetOf<Hook>* target) {
        static_assert(std::is_invocable_v<decltype(Hook), TargetOf<Hook>*>, "the hook takes no arguments");
        Add({static_cast<void*>(target), &Call<Hook>});
    }
    // Removes (target, Hook); does nothing when it is not registered.
    template <auto Hook> void Unregister(TargetOf<Hook>* target) {
        Remove({static_cast<void*>(target), &Call<Hook>});
    }
    template <auto Hook> bool IsRegistered(TargetOf<Hook>* target) const {
        return Find({static_cast<void*>(target), &Call<Hook>}) != kNone;
    }
    size_t Count() const { return _liveCount; }

    // Calls every registered hook once. The scene does this each frame.
    void Dispatch();

private:
    struct Entry {
        void* target; // null: unregistered during a dispatch, removed after it
        void (*call)(void* target);
        bool operator==(const Entry&) const = default;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    template <auto Hook> static void Call(void* target) { (static_cast<TargetOf<Hook>*>(target)->*Hook)(); }

    void Add(Entry entry);
    void Remove(Entry entry);
    size_t Find(Entry entry) const;

    std::vector<Entry> _entries; // registration order
    size_t _liveCount = 0;
    bool _dispatching = false;
    bool _hasHoles = false;
};
