#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace fc {

class CabMan;

/// Hears the events that the client's animation clips raise by name, and carries them out on his CabMan.
class AnimatorEvents : public Component {
public:
    void OnCreate() override;

    void StopOpenDoor(int val);
    void MoveCharacterToPosition();
    void StayInCar();
    void ChangeStateToWalkFree();
    void RiseMan();
    void HitMan();

    Ref<CabMan> cabMan;

private:
    void OnAnimationEvent(const std::string& name);
};

} // namespace fc
