#pragma once

#include "services/desktop/Desktop.h"

namespace fc::services {

/// Shares through the clipboard, and opens links and notifications with the desktop's own helpers. While the game
/// has no window, as in tests, it only logs.
class LinuxDesktop final : public Desktop {
public:
    /// `reviewUrl` may be empty.
    explicit LinuxDesktop(std::string reviewUrl);

    void OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;
    void ShareFile(const std::string& path) override;
    void RequestReview() override;
    void ShowNotification(const std::string& title, const std::string& message) override;
    /// A waiting pointer over the window.
    void ShowActivityIndicator(bool shown) override;
    bool ActivityIndicatorShown() const override { return activityShown; }

private:
    std::string reviewUrl;
    bool activityShown = false;
};

} // namespace fc::services
