#pragma once
// The listeners of a widget (a button's clicks, a slider's changes): std::functions added and removed by
// id. Call() is safe against the listeners it calls: one added during a call is first called by the next
// call; one removed during a call (itself included) is not called after its removal, and the function that
// is running stays alive until it returns. A call allocates nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using ListenerId = uint64_t; // 0 is never handed out

template <class... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener and returns the id that removes it. An empty function is not added (returns 0).
    ListenerId Add(Listener listener) {
        if (!listener) return 0;
        ListenerId id = ++_lastId;
        _entries.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    // Removes the listener with that id; an unknown or already removed id does nothing.
    void Remove(ListenerId id) {
        for (Entry& e : _entries) {
            if (e.id != id || !e.listener) continue;
            e.listener.reset();
            _removed = true;
        }
        Compact();
    }
    void RemoveAll() {
        for (Entry& e : _entries) e.listener.reset();
        _removed = true;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : _entries) n += e.listener ? 1 : 0;
        return n;
    }

    void Call(Args... args) {
        {
            CallScope scope(*this);
            const size_t count = _entries.size();
            for (size_t i = 0; i < count; ++i) {
                std::shared_ptr<Listener> listener = _entries[i].listener; // alive even if removed meanwhile
                if (listener) (*listener)(args...);
            }
        }
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener; // null once removed
    };
    // Keeps the count right when a listener throws out of a call.
    struct CallScope {
        explicit CallScope(ListenerList& list) : _list(list) { ++_list._calling; }
        ~CallScope() { --_list._calling; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        ListenerList& _list;
    };
    // Drops removed entries, but never while a call walks the list by index.
    void Compact() {
        if (_calling > 0 || !_removed) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.listener; });
        _removed = false;
    }

    std::vector<Entry> _entries;
    ListenerId _lastId = 0;
    int _calling = 0;
    bool _removed = false;
};
