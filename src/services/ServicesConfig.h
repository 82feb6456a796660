#pragma once

#include <map>
#include <string>

namespace fc::services {

/// The optional `services.json` in the data folder. With nothing set, the game sends nothing anywhere.
struct ServicesConfig {
    std::string remoteConfigUrl;              ///< `remote_config_url`: an http(s) or file URL of one JSON object.
    bool interstitials = false;               ///< `interstitials`
    std::string promoUrl;                     ///< `promo_url`: the text that names the promoted game.
    std::map<std::string, std::string> links; ///< `links`: http(s) addresses by name; others are left out.
    std::string cloudDir;                     ///< `cloud_dir`: the saved games' folder.
    std::string roomServer;                   ///< `room_server`: HOST:PORT
    /// `room_lost_states` (a share, 0 to 1) and `room_delay_ms`: what the rooms lose and hold back of what arrives,
    /// to try the game on a bad network.
    float roomLostStates = 0;
    int roomDelayMs = 0;
    static constexpr int kMostRoomDelayMs = 10'000;

    /// A missing file, or a key of the wrong type, leaves the defaults; a number out of its range takes the nearest
    /// bound.
    static ServicesConfig Load(const std::string& path);

    /// The address under that name in `links`, or an empty text.
    std::string Link(const std::string& name) const;
    /// `cloud_dir`, or by default a folder beside the data folder: "DATA-saved-games".
    std::string SavedGamesFolder() const;
};

} // namespace fc::services
