#pragma once

#include <memory>

namespace fc {
class AudioClip;
}

namespace fc::content::traffic {

/// A second of engine that loops without a seam; the vehicle raises its pitch with its speed.
std::shared_ptr<AudioClip> EngineLoop(int cylinders, float idleHz);
std::shared_ptr<AudioClip> HornClip(float lowHz);
std::shared_ptr<AudioClip> SirenClip();

} // namespace fc::content::traffic
