/*
 * Loads setup texts from the game's resources by a path that may carry a ".json" ending.
 */
#include "game/core/util/TextUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace fc::TextUtils {

std::string LoadResourceTextfile(std::string_view path) {
    // "cars.json" and "cars" both become "SetupData/cars".
    const std::string filePath = "SetupData/" + ReplaceAll(path, ".json", "");
    Log::Info("filePath Is: {}", filePath);
    const auto text = Resources::Load<std::string>(filePath);
    // A caller can't tell a missing resource from an empty one.
    return text ? *text : "";
}

} // namespace fc::TextUtils
