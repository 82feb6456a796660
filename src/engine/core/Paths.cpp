/*
 * Builds paths as plain strings from two roots: the folder of the running executable, and a player
 * folder kept in a global that is looked up afresh on each call.
 */
#include "engine/core/Paths.h"

#include "engine/core/Global.h"

#include <cstdlib>
#include <filesystem>

namespace fc::Paths {
namespace {

struct PersistentFolder {
    std::string path;
};

std::string DefaultPersistentFolder() {
    // A variable that is set but empty counts as unset. Without HOME the path becomes relative to
    // the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/farecrest";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/farecrest";
}

} // namespace

std::string Program(std::string_view name) {
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder / name;
}

std::string Shipped(std::string_view name) {
    return Program("data/").append(name);
}

std::string Baked(std::string_view name) {
    return Program("baked/").append(name);
}

std::string Persistent(std::string_view name) {
    std::string path = Global<PersistentFolder>().path;
    if (path.empty())
        path = DefaultPersistentFolder();
    // With no name the folder gets no trailing slash; "a" and "/a" both end in "/a".
    if (!name.empty() && !name.starts_with('/'))
        path += '/';
    return path.append(name);
}

void SetPersistentFolder(std::string folder) {
    Global<PersistentFolder>().path = std::move(folder);
}

} // namespace fc::Paths
