#pragma once
// Every class-wide game event, linked by name. Class-wide lists live for the whole run, so a listener that
// forgets to unsubscribe leaves a dangling target behind; the registry lets the tests find such leftovers
// after each test. Main thread only, like the events themselves.

#include <vector>

class GameEventRegistry {
public:
    // What the registry knows of an event. An event constructed with a name joins the registry for its
    // lifetime; one constructed without (a per-instance event) stays out of it.
    class Entry {
    public:
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        const char* Name() const { return _name; } // null for a per-instance event
        virtual bool IsEmpty() const = 0;
        virtual void Clear() = 0;

    protected:
        explicit Entry(const char* name);
        virtual ~Entry();

    private:
        friend class GameEventRegistry;
        const char* _name;
        Entry* _previous = nullptr;
        Entry* _next = nullptr;
    };

    // The name of a registered event whose list is not empty, or null when every list is empty.
    static const char* FirstNonEmpty();

    // Empties every registered list that still holds callbacks and returns their names.
    static std::vector<const char*> ClearNonEmpty();

private:
    // Constant-initialised, so events that register during static initialisation always find it.
    static constinit inline Entry* s_first = nullptr;
};
