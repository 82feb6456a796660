#include "services/ads/AdCard.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc::services {

void AdCard::Close() {
    if (finished)
        Destroy(&Owner());
}

void AdCard::Update() {
    shownSeconds = std::min(shownSeconds + Time::UnscaledDeltaTime(), runningSeconds);
    if (!finished && shownSeconds == runningSeconds) {
        finished = true;
        onFinished.Raise();
    }
}

void AdCard::OnDestroy() {
    onClosed.Raise();
}

} // namespace fc::services
