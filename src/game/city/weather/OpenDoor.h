#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// A door in the city that rises while something stands in its trigger, and keeps the rain off meanwhile.
class OpenDoor final : public Component {
public:
    /// The door's local height when open, in metres.
    static constexpr float openPosition = 8.93f;

    /// The part that moves; optional.
    Ref<GameObject> door;

    bool IsOpening() const { return openDoor; }
    bool IsClosing() const { return closeDoor; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void MoveTowards(float height);

    float closedPosition = 0, currentposition = 0;
    bool openDoor = false, closeDoor = false;
};

} // namespace fc
