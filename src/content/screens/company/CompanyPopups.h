#pragma once

namespace fc::content {

/// The company's creation, its logo chooser and the two shift claims.
void RegisterCompanyPopups();

} // namespace fc::content
