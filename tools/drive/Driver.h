#pragma once

#include "drive/Autopilot.h"
#include "drive/Hands.h"
#include "drive/Session.h"
#include "engine/storage/RecordJson.h"

namespace fc::drive {

/// Plays the game from command lines; docs/drive.md lists them.
class Driver {
public:
    explicit Driver(SessionSettings settings) : session(std::move(settings)) {}

    /// `{"ok":true,...}` or `{"ok":false,"error":...}`.
    Json Execute(std::string_view line);
    bool IsFinished() const { return finished || session.HasQuit(); }

    Session session;
    Hands hands{session};
    /// Kept from one autopilot command to the next, so that the car keeps to its way.
    std::unique_ptr<Autopilot> pilot;
    bool finished = false;
};

} // namespace fc::drive
