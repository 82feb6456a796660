#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace fc {

/// Assets by type and path. Content registers a builder under each path; the asset is built on first use, shared by
/// all who load it, and kept until a ReleaseUnused finds that nobody holds it.
class Resources {
public:
    /// `build` returns a T or a std::shared_ptr<T>. A later registration replaces an earlier one.
    template <class T, class Build>
    static void Register(std::string path, Build build) { // NOLINT(performance-unnecessary-value-param): it is moved
        RegisterErased(typeid(T), std::move(path), Erase<T>(std::move(build)));
    }

    /// Null for an unknown path, which is logged and listed by Missing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    template <class T>
    static bool Exists(std::string_view path) {
        return ExistsErased(typeid(T), path);
    }

    /// The paths of every T in the folder and below it, in alphabetical order.
    template <class T>
    static std::vector<std::string> List(std::string_view folder) {
        return ListErased(typeid(T), folder);
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List<T>(folder))
            assets.push_back(Load<T>(path));
        return assets;
    }

    /// For builders that share a mesh, texture or material: `build` runs only when no such asset is in memory.
    template <class T, class Build>
    static std::shared_ptr<T> Cached(std::string_view key, Build build) {
        return std::static_pointer_cast<T>(CachedErased(typeid(T), key, Erase<T>(std::move(build))));
    }

    static void ReleaseUnused();
    /// Every path that was asked for and not found.
    static std::vector<std::string> Missing();

private:
    using Builder = std::function<std::shared_ptr<void>()>;

    template <class T, class Build>
    static Builder Erase(Build build) {
        return [build = std::move(build)]() -> std::shared_ptr<void> {
            if constexpr (std::is_convertible_v<decltype(build()), std::shared_ptr<const T>>)
                return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<const T>(build()));
            else
                return std::make_shared<std::remove_const_t<T>>(build());
        };
    }

    static void RegisterErased(std::type_index type, std::string path, Builder build);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static std::shared_ptr<void> CachedErased(std::type_index type, std::string_view key, const Builder& build);
    static bool ExistsErased(std::type_index type, std::string_view path);
    static std::vector<std::string> ListErased(std::type_index type, std::string_view folder);
};

} // namespace fc
