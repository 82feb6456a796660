/*
 * Keeps one flag per signal, picks one set flag as activeBlink, and toggles the matching lamps
 * from Update each time blinkingTime has passed. Starting a signal only prepares the state for the
 * next Update, while stopping one darkens its lamps at once. Until Initialize has run, Update does
 * nothing.
 */
#include "game/vehicle/view/Blinker.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/hud/InGameInterface.h"

namespace fc {

Blinker& Blinker::Initialize(GameObject* left, GameObject* right, std::shared_ptr<AudioClip> onClip,
                             std::shared_ptr<AudioClip> offClip, bool bot) {
    leftBlinker = left;
    rightBlinker = right;
    blinkerOn = std::move(onClip);
    blinkerOff = std::move(offClip);
    isBot = bot;
    activeBlink = BlinkingType::None;
    initialized = true;
    return *this;
}

void Blinker::StartBlinking(BlinkingType type, bool isMine) {
    // None is 100, outside the three flags, and at() would throw on it.
    if (type == BlinkingType::None)
        return;
    blink.at(ToInt(type)) = true;
    // Hazards outrank a turn signal: one started meanwhile is kept in its flag and takes over when
    // they stop.
    if (activeBlink != BlinkingType::Both)
        activeBlink = type;
    isMe = isMine;
    if (IsLocalPlayers())
        InGameInterface::TriggerAnimateBlinkerEvent(type, true);
    currentBlink = true;
    // A full timer makes the next running Update blink at once instead of half a second later.
    currentTime = blinkingTime;
}

void Blinker::StopBlinking(BlinkingType type, bool isMine) {
    if (type == BlinkingType::None)
        return;
    isMe = isMine;
    blink.at(ToInt(type)) = false;
    if (leftBlinker && !IsSet(BlinkingType::LeftBlinker))
        leftBlinker->SetActive(false);
    if (rightBlinker && !IsSet(BlinkingType::RightBlinker))
        rightBlinker->SetActive(false);

    activeBlink = BlinkingType::None;
    // The last set flag wins, so Both outranks either side, and None remains if no flag is set.
    for (const BlinkingType each : {BlinkingType::LeftBlinker, BlinkingType::RightBlinker, BlinkingType::Both})
        if (IsSet(each))
            activeBlink = each;
    if (IsLocalPlayers())
        InGameInterface::TriggerAnimateBlinkerEvent(type, false);
}

void Blinker::Update() {
    if (!initialized || std::ranges::count(blink, true) == 0)
        return;
    currentTime += Time::DeltaTime();
    if (currentTime >= blinkingTime) {
        Blink();
        currentTime = 0;
    }
}

void Blinker::Blink() {
    const bool both = activeBlink == BlinkingType::Both;
    if (both || activeBlink == BlinkingType::LeftBlinker)
        leftBlinker->SetActive(currentBlink);
    if (both || activeBlink == BlinkingType::RightBlinker)
        rightBlinker->SetActive(currentBlink);
    if (IsLocalPlayers())
        InGameInterface::TriggerAnimateBlinkerEvent(activeBlink, currentBlink);
    currentBlink = !currentBlink;
    if (blinkerOn && IsLocalPlayers())
        GameManager::Instance()->SoundLoader().AddFxSound(currentBlink ? blinkerOn : blinkerOff, false);
}

} // namespace fc
