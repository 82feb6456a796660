#pragma once

#include "engine/core/Paths.h"
#include "engine/storage/RecordJson.h"
#include "support/GameTest.h"
#include "support/HttpServer.h"

#include <thread>

namespace fc {

/// A game that can be pointed at a web server of the test's own.
class OutreachTest : public GameTest {
protected:
    static void Configure(const Json& services) {
        ASSERT_FALSE(Disk::Real().Write(Paths::Persistent("services.json"), JsonText(services)));
    }

    /// Runs frames, giving other threads time to answer, until the piece has been logged as often as awaited.
    void AwaitLog(std::string_view piece) {
        const int times = ++timesAwaited[std::string(piece)];
        for (int frame = 0; frame < 20'000 && log.Count(piece) < times; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        ASSERT_EQ(log.Count(piece), times) << piece;
    }

    HttpServer server;
    LogCapture log;

private:
    std::map<std::string, int> timesAwaited;
};

} // namespace fc
