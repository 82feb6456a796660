#pragma once

#include <string>
#include <string_view>

namespace fc::TextUtils {

/// The text resource "SetupData/" + `path`, without any ".json"; empty if there is none.
std::string LoadResourceTextfile(std::string_view path);

} // namespace fc::TextUtils
