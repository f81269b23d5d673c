/*
 * Keeps named events on an intrusive doubly linked list with the newest entry at its head, so
 * linking allocates nothing and both walks meet the latest registered event first.
 */
#include "foundation/GameEventRegistry.h"

GameEventRegistry::Entry::Entry(const char* name) : _name(name) {
    if (!_name) return;
    _next = GameEventRegistry::s_first;
    if (_next) _next->_previous = this;
    GameEventRegistry::s_first = this;
}

GameEventRegistry::Entry::~Entry() {
    // An unnamed entry was never linked; without this return its null links would set s_first to
    // null and drop the whole list.
    if (!_name) return;
    if (_previous)
        _previous->_next = _next;
    else
        GameEventRegistry::s_first = _next;
    if (_next) _next->_previous = _previous;
}

const char* GameEventRegistry::FirstNonEmpty() {
    for (const Entry* entry = s_first; entry; entry = entry->_next) {
        if (!entry->IsEmpty()) return entry->_name;
    }
    return nullptr;
}

std::vector<const char*> GameEventRegistry::ClearNonEmpty() {
    std::vector<const char*> names;
    for (Entry* entry = s_first; entry; entry = entry->_next) {
        if (entry->IsEmpty()) continue;
        names.push_back(entry->_name);
        entry->Clear();
    }
    return names;
}
