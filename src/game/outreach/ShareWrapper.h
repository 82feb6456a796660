#pragma once

#include <string>

namespace fc {

class ShareWrapper {
public:
    static void ShareRoom(const std::string& text);
    /// `path` is the folder that holds the file.
    static void SharePicture(const std::string& path, const std::string& filename);
};

} // namespace fc
