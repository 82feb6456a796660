#pragma once

namespace fc::content {

/// The title screen, city selection and the about popup, and the garage scene that they live in.
void RegisterMenuScreens();

} // namespace fc::content
