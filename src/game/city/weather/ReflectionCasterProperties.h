#pragma once

namespace fc {

/// How every road mesh takes part in the wet-road reflection; a settings resource.
struct ReflectionCasterProperties {
    static constexpr std::string_view kPath = "Sheen/ReflectionCasterProperties";

    bool castReflection = true;
    bool castDepth = false;
    /// How much the ripples smear what the road mirrors.
    float blur = 1;
};

} // namespace fc
