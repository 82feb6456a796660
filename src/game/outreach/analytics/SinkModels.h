/*
 * Value holders for events about spent coins or money: each class takes its facts in the
 * constructor, keeps them in private members with no setters, and hands them out as an
 * EventParameters list through the shared IFirebaseModel interface. Text arrives as string_view
 * and is held as std::string, so a model owns its text and can outlive the caller's buffers.
 */
#pragma once

#include "game/outreach/analytics/IFirebaseModel.h"

// What the player spent money or coins on; sent with `FirebaseManager::SendSinkEvent`.

namespace fc {

class FirebaseItemSinkModel final : public IFirebaseModel {
public:
    FirebaseItemSinkModel(std::string_view sinkDefinition, std::string_view itemName, int value,
                          std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string sinkDefinition;
    std::string itemName;
    int value;
    std::string currency;
};

class FirebaseCarUpgradeSinkModel final : public IFirebaseModel {
public:
    // Has no currency argument, unlike the other three models here, so a caller cannot choose one
    // per event.
    FirebaseCarUpgradeSinkModel(std::string_view itemName, std::string_view upgradeCategory, int value);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string itemName;
    std::string upgradeCategory;
    int value;
};

class FirebaseNewCarSinkModel final : public IFirebaseModel {
public:
    FirebaseNewCarSinkModel(std::string_view itemName, std::string_view carCategory, int value,
                            std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string itemName;
    std::string carCategory;
    int value;
    std::string currency;
};

class FirebasePerformanceUpgradeModel final : public IFirebaseModel {
public:
    // Level comes before value; both are int, so swapped arguments still compile.
    FirebasePerformanceUpgradeModel(std::string_view sinkDefinition, std::string_view itemName, int level, int value,
                                    std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string sinkDefinition;
    std::string itemName;
    int level;
    int value;
    std::string currency;
};

} // namespace fc
