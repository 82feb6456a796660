#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace fc {

class Animator;
class GameObject;

FC_ENUM(SideEnum, Left, Right);

/// A door that passengers use.
struct CarDoor {
    SideEnum side = SideEnum::Left;
    /// The pose, on the ground beside the seat, from which a passenger gets in.
    Ref<GameObject> carDoorTrigger;
    Ref<GameObject> doorHandle;
    Ref<GameObject> sitPosition;
    /// Plays "DoorInLeft", "DoorInRight", "DoorOutLeft" and "DoorOutRight".
    Ref<Animator> animation;
};

} // namespace fc
