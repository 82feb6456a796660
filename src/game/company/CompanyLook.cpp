/*
 * Keeps the two picks as plain integers in the preferences, each under its own key.
 */
#include "game/company/CompanyLook.h"

#include "engine/storage/Preferences.h"

namespace fc::CompanyLook {
namespace {

// Picks already stored are found by these strings, so renaming one loses the player's choice.
constexpr char kLogoKey[] = "CompanyLogo";
constexpr char kAvatarKey[] = "CompanyAvatar";

} // namespace

int Logo() {
    return Preferences::GetInt(kLogoKey);
}

void SetLogo(int index) {
    Preferences::SetInt(kLogoKey, index);
}

int Avatar() {
    return Preferences::GetInt(kAvatarKey);
}

void SetAvatar(int index) {
    Preferences::SetInt(kAvatarKey, index);
}

} // namespace fc::CompanyLook
