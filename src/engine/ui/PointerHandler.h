#pragma once

#include "engine/core/Math.h"

namespace fc::ui {

/// A finger, the mouse, or a key that stands in for a finger.
struct Pointer {
    static constexpr int kKeyId = -1;

    int id = kKeyId; ///< The Touch's finger id.
    Vec2 position{}; ///< Window pixels from the bottom left.
    Vec2 delta{};    ///< Since the last OnDrag.
};

/// Makes a component's object pressable. Every enabled handler on the object hears every event, whether or not a
/// canvas group allows input. Each down is followed by exactly one up, unless the object is destroyed.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Every frame while it is held.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the pointer is still on the object.
    virtual void OnPointerClick(const Pointer&) {}
    /// When false, a scroll view round the object takes over a finger that moves.
    virtual bool KeepsDrag() const { return false; }

protected:
    ~PointerHandler() = default;
};

} // namespace fc::ui
