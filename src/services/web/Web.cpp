#include "services/web/Web.h"

#include <algorithm>

namespace fc::services {

bool IsWebLink(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == '\x7f'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

} // namespace fc::services
