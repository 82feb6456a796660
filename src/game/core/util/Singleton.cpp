/*
 * Supplies the parts of the `Singleton` template that don't depend on its type: a readable class
 * name and the warning built from it.
 */
#include "game/core/util/Singleton.h"

#include "engine/core/Log.h"

#include <boost/core/demangle.hpp>

namespace fc {

std::string ShortTypeName(const std::type_info& type) {
    // `type.name()` may be mangled, so it is demangled before the namespaces are cut off:
    // "fc::Garage" gives "Garage".
    const std::string name = boost::core::demangle(type.name());
    const std::size_t lastColon = name.rfind(':');
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

void WarnOfMissingSingleton(const std::type_info& type) {
    Log::Warning("An instance of {} is needed in the scene, but there is none.", ShortTypeName(type));
}

} // namespace fc
