#pragma once

namespace fc::content {

/// The customisation screen with its four tabs, the screens of their own for rims and plates, and the question
/// before a change is thrown away.
void RegisterCustomizeScreens();

} // namespace fc::content
