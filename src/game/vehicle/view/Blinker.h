#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/view/BlinkingType.h"

#include <array>
#include <memory>

namespace fc {

class AudioClip;

/// The turn signals and hazard lights of any vehicle. Only the local player's tick and show on the HUD.
class Blinker : public Component {
public:
    /// Seconds that the lamps stay lit, and dark.
    static constexpr float blinkingTime = 0.5f;

    Blinker& Initialize(GameObject* left, GameObject* right, std::shared_ptr<AudioClip> onClip,
                        std::shared_ptr<AudioClip> offClip, bool bot);
    /// The lamps light in the next frame. None is ignored by both.
    void StartBlinking(BlinkingType type, bool isMine);
    void StopBlinking(BlinkingType type, bool isMine);
    void Blink();

    void Update() override;

private:
    bool IsSet(BlinkingType type) const { return blink.at(ToInt(type)); }
    bool IsLocalPlayers() const { return !isBot && isMe; }

    Ref<GameObject> leftBlinker, rightBlinker;
    std::shared_ptr<AudioClip> blinkerOn, blinkerOff;
    std::array<bool, 3> blink{};
    BlinkingType activeBlink = BlinkingType::None;
    float currentTime = blinkingTime;
    /// What the next toggle applies.
    bool currentBlink = false;
    bool initialized = false, isBot = false, isMe = true;
};

} // namespace fc
