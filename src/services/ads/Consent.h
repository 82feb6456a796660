#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fc::services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Asks for the player's consent to advertising, where that is needed.
class Consent {
public:
    using Callback = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~Consent() = default;

    virtual void UpdateInformation(Callback done) = 0;
    virtual void ShowFormIfRequired(Callback done) = 0;
    virtual ConsentStatus Status() const = 0;
    /// What the form stored under that key, or an empty text.
    virtual std::string StoredText(const std::string& key) const = 0;
};

/// Our own ads know nothing about the player, so there is nothing to consent to.
class NoConsentNeeded final : public Consent {
public:
    void UpdateInformation(Callback done) override { done(std::nullopt); }
    void ShowFormIfRequired(Callback done) override { done(std::nullopt); }
    ConsentStatus Status() const override { return ConsentStatus::NotRequired; }
    std::string StoredText(const std::string&) const override { return {}; }
};

} // namespace fc::services
