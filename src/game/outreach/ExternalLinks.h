#pragma once

#include <string>

namespace fc {

/// The pages that screens open, from `links` in `services.json`. A link that is not set there is empty.
class ExternalLinks {
public:
    static std::string MoreGamesURL() { return Named("more_games"); }
    static std::string FacebookShareURL() { return Named("store"); }
    static std::string RateGameURL() { return Named("rate"); }
    static std::string WebsiteURL() { return Named("website"); }
    static std::string FacebookPageURL() { return Named("facebook"); }
    static std::string InstagramPageURL() { return Named("instagram"); }
    static std::string YoutubePageURL() { return Named("youtube"); }
    static std::string InstagramShareURL() { return Named("instagram_share"); }
    static std::string PrivacyPolicyURL() { return Named("privacy"); }
    static std::string Named(const std::string& name);

    /// Shows an http(s) link in the browser; does nothing for any other text.
    static void Open(const std::string& url);
};

} // namespace fc
