#pragma once

#include "game/core/time/TimeManager.h"

namespace fc {

/// Makes the named timers, each an object of its own under the root object.
class TimeManagerWrapper : public Component {
public:
    /// A running timer whose object is called `name` is returned as it is. With both `autodestroy` and `nameWithIndex`
    /// the object's name gets a suffix, so it is never found that way. `time` is in seconds.
    TimeManager& CreateNewTimeManager(const std::string& name, double time, TimeManager::Callback method,
                                      bool writeInSave, bool autodestroy, bool nameWithIndex);

private:
    int nr = 0;
};

} // namespace fc
