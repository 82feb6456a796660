#pragma once

namespace fc::content {

/// "CompanyConfig": the fleet's tuning, from data/company.
void RegisterFleetConfig();

} // namespace fc::content
