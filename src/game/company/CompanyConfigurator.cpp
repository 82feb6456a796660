/*
 * Looks up tuning rows by enumeration number, giving a default row instead of reading outside a
 * table.
 */
#include "game/company/CompanyConfigurator.h"

#include "engine/core/Enum.h"

namespace fc {
namespace {

template <class Row>
const Row& RowAt(const std::vector<Row>& rows, int index) {
    // Static, because a reference to it is returned and must outlive the call. With 3 rows,
    // indexes 0 to 2 give table rows, while -1 or 3 gives this one.
    static const Row kNone{};
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : kNone;
}

} // namespace

const CarCompanyManagementConfig& CompanyConfigurator::CarConfig(CarName car) const {
    return RowAt(CarCompanyManagementConfigs, ToInt(car));
}

const CarCategoriesConfig& CompanyConfigurator::CategoryConfig(CarCategory category) const {
    return RowAt(CarCategoriesConfigs, ToInt(category));
}

} // namespace fc
