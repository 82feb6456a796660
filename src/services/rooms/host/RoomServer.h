#pragma once

#include "services/rooms/RoomTypes.h"

#include <memory>
#include <thread>

namespace fc::services {

struct RoomServerSettings {
    /// The address to listen on; 0.0.0.0 is every network of the machine.
    std::string bind = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t port = kDefaultRoomPort;
    int mostConnections = 1200;
    int mostConnectionsPerAddress = 32;
    int mostRooms = 500;
};

/// Serves rooms on a thread of its own for as long as it exists.
class RoomServer {
public:
    /// Null if the address is unknown or the port is taken.
    static std::unique_ptr<RoomServer> Start(const RoomServerSettings& settings);

    std::uint16_t Port() const { return port; }

private:
    std::uint16_t port = 0;
    std::jthread thread;
};

} // namespace fc::services
