/*
 * Looks page links up by name in the service configuration and leaves opening to the desktop
 * service.
 */
#include "game/outreach/ExternalLinks.h"

#include "services/Services.h"

namespace fc {

std::string ExternalLinks::Named(const std::string& name) {
    return services::Get().config.Link(name);
}

void ExternalLinks::Open(const std::string& url) {
    services::Get().desktop->OpenUrl(url);
}

} // namespace fc
