/*
 * Shares text or a file through the desktop service; the folders "shots" and "shots/" both lead to
 * "shots/a.png".
 */
#include "game/outreach/ShareWrapper.h"

#include "services/Services.h"

namespace fc {

void ShareWrapper::ShareRoom(const std::string& text) {
    services::Get().desktop->ShareText(text);
}

void ShareWrapper::SharePicture(const std::string& path, const std::string& filename) {
    services::Get().desktop->ShareFile(path.ends_with('/') ? path + filename : path + '/' + filename);
}

} // namespace fc
