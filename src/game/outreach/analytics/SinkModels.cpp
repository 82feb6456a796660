/*
 * Builds the parameters for spending game currency, as FirebaseManager::SendSinkEvent takes them.
 * All four models report a sink definition, an item, a currency and a value, and three of them add
 * one detail of their own. They differ in what the caller may choose: some fix the definition, and
 * one also fixes the currency.
 */
#include "game/outreach/analytics/SinkModels.h"

#include "game/outreach/analytics/FirebaseParamterNames.h"

namespace fc {

using namespace FirebaseParamterNames;

FirebaseItemSinkModel::FirebaseItemSinkModel(std::string_view sinkDefinition, std::string_view itemName, int value,
                                             std::string_view currency)
    : sinkDefinition(sinkDefinition), itemName(itemName), value(value), currency(currency) {}

// The value is reported as given, with no check of its sign or range.
services::EventParameters FirebaseItemSinkModel::GetFirebaseParameters() const {
    return {{SINK_DEFINITION, sinkDefinition}, {ITEM_NAME, itemName}, {VIRTUAL_CURENCY_NAME, currency}, {VALUE, value}};
}

FirebaseCarUpgradeSinkModel::FirebaseCarUpgradeSinkModel(std::string_view itemName, std::string_view upgradeCategory,
                                                         int value)
    : itemName(itemName), upgradeCategory(upgradeCategory), value(value) {}

// The constructor takes no currency because this kind of upgrade is always reported as paid in
// COINS.
services::EventParameters FirebaseCarUpgradeSinkModel::GetFirebaseParameters() const {
    return {{SINK_DEFINITION, CAR_UPGRADE},
            {ITEM_NAME, itemName},
            {UPGRADE_CATEGORY, upgradeCategory},
            {VIRTUAL_CURENCY_NAME, COINS},
            {VALUE, value}};
}

FirebaseNewCarSinkModel::FirebaseNewCarSinkModel(std::string_view itemName, std::string_view carCategory, int value,
                                                 std::string_view currency)
    : itemName(itemName), carCategory(carCategory), value(value), currency(currency) {}

// The definition is fixed to NEW_CAR, but the currency is left to the caller.
services::EventParameters FirebaseNewCarSinkModel::GetFirebaseParameters() const {
    return {{SINK_DEFINITION, NEW_CAR},
            {ITEM_NAME, itemName},
            {CAR_CATEGORY, carCategory},
            {VIRTUAL_CURENCY_NAME, currency},
            {VALUE, value}};
}

// Level and value are both ints side by side, so swapping them compiles and reports the price as
// the level.
FirebasePerformanceUpgradeModel::FirebasePerformanceUpgradeModel(std::string_view sinkDefinition,
                                                                 std::string_view itemName, int level, int value,
                                                                 std::string_view currency)
    : sinkDefinition(sinkDefinition), itemName(itemName), level(level), value(value), currency(currency) {}

services::EventParameters FirebasePerformanceUpgradeModel::GetFirebaseParameters() const {
    return {{SINK_DEFINITION, sinkDefinition},
            {ITEM_NAME, itemName},
            {UPGRADE_LEVEL, level},
            {VIRTUAL_CURENCY_NAME, currency},
            {VALUE, value}};
}

} // namespace fc
