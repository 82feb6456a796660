#pragma once

namespace fc::content::traffic {

/// Every template of the "Bots/" folders.
void RegisterTrafficContent();

} // namespace fc::content::traffic
