#pragma once

namespace fc::content {

/// The title screen's small popups: leaving, rating, another game, what is new and the free coins of the social pages.
void RegisterMenuPopups();

} // namespace fc::content
