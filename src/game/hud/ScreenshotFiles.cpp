/*
 * Names the numbered pictures and finds a free number: with 0 and 1 on disk, a search from 0 gives
 * 2.
 */
#include "game/hud/ScreenshotFiles.h"

#include "engine/storage/Disk.h"

namespace fc {

std::string ScreenshotName(int index) {
    return "Screenshot-" + std::to_string(index) + ".png";
}

int FirstFreeScreenshotIndex(const std::string& folder, int from) {
    int index = from;
    while (Disk::Exists(folder + "/" + ScreenshotName(index)))
        ++index;
    return index;
}

} // namespace fc
