#pragma once

#include <string>

namespace fc::services {

/// What the game asks of the system it runs on.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens an http(s) link in the browser. Anything else, an empty link included, is refused.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShareText(const std::string& text) = 0;
    virtual void ShareFile(const std::string& path) = 0;
    /// Invites the player to review the game, where there is a place for it.
    virtual void RequestReview() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    /// The system's sign that the program is busy, such as a waiting pointer.
    virtual void ShowActivityIndicator(bool shown) = 0;
    virtual bool ActivityIndicatorShown() const = 0;
};

} // namespace fc::services
