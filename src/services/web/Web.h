#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fc::services {

struct WebResponse {
    std::string body;
    std::string error; ///< Empty on success.

    bool Ok() const { return error.empty(); }
};

/// Downloads in the background.
class Web {
public:
    using Callback = std::function<void(const WebResponse&)>;

    virtual ~Web() = default;

    /// Fetches an http(s) or file URL; a body longer than `maxBytes` is an error. `done` runs on the main thread
    /// in a later frame, or never if the game ends first.
    virtual void Get(std::string url, std::size_t maxBytes, Callback done) = 0;
};

/// True for an http or https address free of blanks and control characters: the only kind of link that is taken
/// from outside or handed to the desktop.
bool IsWebLink(std::string_view url);

} // namespace fc::services
