#pragma once

#include "engine/core/MainThreadQueue.h"
#include "services/web/Web.h"

#include <thread>
#include <vector>

namespace fc::services {

/// Runs each request on a thread of its own; a run makes only a handful. Ending it abandons those still under way.
class CurlWeb final : public Web {
public:
    void Get(std::string url, std::size_t maxBytes, Callback done) override;

private:
    MainThreadQueue mainThread;
    std::vector<std::jthread> requests;
};

} // namespace fc::services
