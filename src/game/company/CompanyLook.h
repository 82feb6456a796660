#pragma once

namespace fc {

/// The emblem and the driver that the player picked for the company in the logo chooser. They are only looks, kept in
/// the preferences rather than in the company record.
namespace CompanyLook {

int Logo();
void SetLogo(int index);
int Avatar();
void SetAvatar(int index);

} // namespace CompanyLook

} // namespace fc
