#pragma once
// A button: click listeners (std::functions, added and removed by id) called when it is pressed. A button
// that is not interactable, or not visible, ignores presses; the renderer draws a non-interactable one
// greyed. Listener calls are safe against listeners that add or remove listeners (see ListenerList).

#include "platform/ListenerList.h"
#include "platform/Widget.h"

#include <cstddef>
#include <functional>
#include <utility>

class Button : public Widget {
public:
    bool interactable = true; // authored; game code switches it as prices become affordable

    ListenerId AddListener(std::function<void()> listener) { return _onClick.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { _onClick.Remove(id); }
    void RemoveAllListeners() { _onClick.RemoveAll(); }
    size_t ListenerCount() const { return _onClick.Count(); }

    // A press, from the renderer's input or a test: calls every listener in the order added when the
    // button is interactable and visible. Returns whether the press was taken.
    bool Click();

private:
    ListenerList<> _onClick;
};
