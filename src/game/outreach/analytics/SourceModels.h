/*
 * Describes one kind of earning per class behind the common IFirebaseModel interface, so a sender
 * can read any of them through GetFirebaseParameters. A model is filled in by its constructor and
 * has no setters; it keeps std::string copies of the text it was given, so the caller's
 * string_view need not stay valid afterwards.
 */
#pragma once

#include "game/outreach/analytics/IFirebaseModel.h"

// Where the player earned money or coins; sent with `FirebaseManager::SendSourceEvent`.

namespace fc {

class FirebaseChallengesModel final : public IFirebaseModel {
public:
    // Both texts share a type, so the compiler will not notice type and name given in the wrong
    // order.
    FirebaseChallengesModel(std::string_view challengeType, std::string_view challengeName, int value);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string challengeType;
    std::string challengeName;
    int value;
};

class FirebaseCompanyModel final : public IFirebaseModel {
public:
    // Duration comes before profit and both are int: 3600, 500 means an hour's shift that earned
    // 500.
    FirebaseCompanyModel(std::string_view carName, int shiftDurationInSeconds, int profit, bool claimAll);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string carName;
    int shiftDurationInSeconds;
    int profit;
    bool claimAll;
};

class FirebaseDailyReward final : public IFirebaseModel {
public:
    // The day comes first, then the amount; both are int.
    FirebaseDailyReward(int day, int value, std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    int day;
    int value;
    std::string currency;
};

class FirebaseDoubleMissionRewardModel final : public IFirebaseModel {
public:
    FirebaseDoubleMissionRewardModel(std::string_view gameMode, int value, std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string gameMode;
    int value;
    std::string currency;
};

class FirebaseDoubleShiftRewardModel final : public IFirebaseModel {
public:
    FirebaseDoubleShiftRewardModel(int value, std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    int value;
    std::string currency;
};

class FirebaseMissionCompleteModel final : public IFirebaseModel {
public:
    FirebaseMissionCompleteModel(std::string_view gameMode, int value, std::string_view currency);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string gameMode;
    int value;
    std::string currency;
};

class FirebaseSociaMediaModel final : public IFirebaseModel {
public:
    // Takes no currency, because the follow reward is reported in coins.
    FirebaseSociaMediaModel(std::string_view socialMediaPlatform, int value);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string socialMediaPlatform;
    int value;
};

} // namespace fc
