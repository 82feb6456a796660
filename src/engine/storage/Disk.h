#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace fc {

/// The file operations that a save is made of. Tests derive from it to make any one of them fail.
class Disk {
public:
    static Disk& Real();
    virtual ~Disk() = default;

    virtual std::error_code Read(const std::string& path, std::string& bytes);
    virtual std::error_code CreateFolders(const std::string& folder);
    /// Creates or empties the file first.
    virtual std::error_code Write(const std::string& path, std::string_view bytes);
    /// Returns once the file or folder has reached the medium.
    virtual std::error_code Sync(const std::string& path);
    virtual std::error_code Rename(const std::string& from, const std::string& to);
    virtual std::error_code Remove(const std::string& path);

    static bool Exists(const std::string& path);
};

} // namespace fc
