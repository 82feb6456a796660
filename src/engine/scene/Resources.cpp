/*
 * Keeps builders and built assets on one shelf for each type, with values held as
 * shared_ptr<void>. A load finds the builder by path and passes it to CachedErased, which returns
 * the stored asset or builds and stores it. ReleaseUnused drops built assets but keeps their
 * builders, so a later load can build them again.
 */
#include "engine/scene/Resources.h"

#include "engine/core/FreedMemory.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <map>
#include <set>

namespace fc {
namespace {

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

struct Shelf {
    ByPath<std::function<std::shared_ptr<void>()>> builders;
    ByPath<std::shared_ptr<void>> assets;
};

struct Store {
    std::map<std::type_index, Shelf> shelves;
    std::set<std::string> missing;
};

Shelf& ShelfOf(std::type_index type) {
    return Global<Store>().shelves[type];
}

} // namespace

void Resources::RegisterErased(std::type_index type, std::string path, Builder build) {
    // Without this the next load would still return the asset of the replaced builder. It comes
    // first because the next line moves `path` away.
    ShelfOf(type).assets.erase(path);
    ShelfOf(type).builders[std::move(path)] = std::move(build);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    const auto& builders = ShelfOf(type).builders;
    if (const auto found = builders.find(path); found != builders.end())
        return CachedErased(type, path, found->second);
    // Only the first insertion reports true, so a path asked for in every frame is logged once.
    // The set ignores the type: a path missing under two types also warns once.
    if (Global<Store>().missing.emplace(path).second)
        Log::Warning("Missing resource: {}", path);
    return nullptr;
}

std::shared_ptr<void> Resources::CachedErased(std::type_index type, std::string_view key, const Builder& build) {
    auto& assets = ShelfOf(type).assets;
    if (const auto found = assets.find(key); found != assets.end())
        return found->second;
    // The builder may load other assets of this type meanwhile; adding to a std::map leaves the
    // reference `assets` valid.
    return assets.emplace(key, build()).first->second;
}

bool Resources::ExistsErased(std::type_index type, std::string_view path) {
    return ShelfOf(type).builders.contains(path);
}

std::vector<std::string> Resources::ListErased(std::type_index type, std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps the folder "props" from also matching "props_old/crate". An empty folder
    // stays empty and lists everything.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    const auto& builders = ShelfOf(type).builders;
    std::vector<std::string> paths;
    for (auto each = builders.lower_bound(prefix); each != builders.end() && each->first.starts_with(prefix); ++each)
        paths.push_back(each->first);
    return paths;
}

void Resources::ReleaseUnused() {
    // Releasing a material may leave its textures unused in turn.
    for (std::size_t released = 1; released > 0;) {
        released = 0;
        // A count of 1 is the shelf's own reference. An entry whose builder returned null counts 0
        // and goes as well.
        for (auto& [type, shelf] : Global<Store>().shelves)
            released += std::erase_if(shelf.assets, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
    // Called between scenes, when the last one's memory has just been freed.
    FreedMemory::ReturnNow();
}

std::vector<std::string> Resources::Missing() {
    const std::set<std::string>& missing = Global<Store>().missing;
    return {missing.begin(), missing.end()};
}

} // namespace fc
