#pragma once

namespace fc {

/// What an engine sound needs to know about the engine it follows.
class IEngineAudiable {
public:
    virtual ~IEngineAudiable() = default;

    /// The engine is switched on.
    virtual bool StartEngine() const = 0;
    virtual float MaxRPM() const = 0;
    virtual float IdleRPM() const = 0;
    virtual float MaxPowerRPM() const = 0;
    /// 0..1
    virtual float Throttle() const = 0;
    virtual float RPM() const = 0;
};

} // namespace fc
