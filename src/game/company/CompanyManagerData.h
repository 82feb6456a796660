#pragma once

#include "engine/storage/Record.h"

#include <string>
#include <vector>

namespace fc {

/// The company: the file "/CompanyManager". The flags hold one entry for each model, indexed by its `CarName` number.
struct CompanyManagerData {
    static constexpr int kStartSize = 5;

    bool CompanyCreated = false;
    /// On a shift, or back from one whose profit has not been claimed.
    std::vector<bool> CarSentToWork;
    /// The shift's time is up.
    std::vector<bool> ShiftFinished;
    std::string CompanyName;
    /// Money earned by all claims.
    int TotalProfitMade = 0;
    /// How many cars may be at work at once.
    int CompanySize = kStartSize;
};
FC_RECORD(CompanyManagerData, CompanyCreated, CarSentToWork, ShiftFinished, CompanyName, TotalProfitMade, CompanySize)

} // namespace fc
