/*
 * Turns the JSON texts of the remote configuration into typed rows. Each public parser gives
 * ParseRows a small function that builds one record through a RowReader. The reader checks type
 * and range as it goes and remembers any failure, so those functions need no error handling of
 * their own. Good rows keep their order, and rows with the same id are all kept.
 */
#include "game/outreach/RemoteRecords.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarName.h"

#include <climits>
#include <strings.h>

namespace fc {
namespace {

constexpr int kRewardCalendarDays = 12;

/// Reads the fields of one row, and remembers whether all of them made sense.
class RowReader {
public:
    // Keeps a reference to the row, which must outlive the reader. A row that is not an object
    // starts out invalid and stays so.
    explicit RowReader(const Json& row) : row(row), valid(row.is_object()) {}

    bool IsValid() const { return valid; }

    // The 0 for a missing key is range-checked too, so leaving out a field whose least value is 1
    // makes the row invalid.
    int Int(const char* key, int low, int high) {
        const Json* field = Find(key);
        return Checked(field ? *field : Json(0), low, high);
    }
    int Car(const char* key) { return Int(key, 0, EnumCount<CarName>() - 1); }
    int Amount(const char* key, int least = 0) { return Int(key, least, kMaxRemoteAmount); }

    // A missing key gives an empty list and leaves the row valid, but one element that is not an
    // int spoils the whole row.
    std::vector<int> Ints(const char* key) {
        std::vector<int> values;
        if (const Json* field = Find(key))
            for (const Json& element : *field)
                values.push_back(Checked(element, INT_MIN, INT_MAX));
        return values;
    }

private:
    const Json* Find(const char* key) const {
        for (const auto& field : row.items())
            if (strcasecmp(field.key().c_str(), key) == 0)
                return &field.value();
        return nullptr;
    }

    // Once false, `valid` stays false, and later reads give 0. The type is tested before the value
    // is read, and the range is compared as double, which holds every int exactly, so a number too
    // large for an int is refused before the conversion.
    int Checked(const Json& value, int low, int high) {
        valid = valid && value.is_number_integer() && value.get<double>() >= low && value.get<double>() <= high;
        return valid ? value.get<int>() : 0;
    }

    const Json& row;
    bool valid;
};

template <class Record>
std::vector<Record> ParseRows(std::string_view text, Record (*read)(RowReader&)) {
    std::vector<Record> records;
    const Json rows = ParseJson(text);
    if (!rows.is_array())
        return records;

    for (const Json& row : rows) {
        RowReader reader(row);
        // The record has to be read before IsValid is asked, since reading is what finds the bad
        // fields.
        if (Record record = read(reader); reader.IsValid())
            records.push_back(std::move(record));
    }
    if (records.size() < rows.size())
        Log::Warning("{} remote rows make no sense and are ignored", rows.size() - records.size());
    return records;
}

} // namespace

std::vector<RemoteCarData> ParseCarPrices(std::string_view text) {
    // A row without an id passes as car 0, and one without credits as a price of 0.
    return ParseRows<RemoteCarData>(text, [](RowReader& row) {
        return RemoteCarData{row.Car("id"), row.Amount("credits")};
    });
}

std::vector<RemoteDailyRewardData> ParseDailyRewards(std::string_view text) {
    return ParseRows<RemoteDailyRewardData>(text, [](RowReader& row) {
        return RemoteDailyRewardData{row.Int("id", 0, kRewardCalendarDays - 1), row.Amount("credits"),
                                     row.Amount("coins")};
    });
}

std::vector<RemoteDiscountsData> ParseDiscounts(std::string_view text) {
    // For example, a row with fullCoins 100 but no fullCredits reads the latter as 0, which is
    // below 1, and is dropped.
    return ParseRows<RemoteDiscountsData>(text, [](RowReader& row) {
        // The percentage off is worked out from the full prices, so they cannot be 0.
        return RemoteDiscountsData{row.Car("carIndex"), row.Amount("discountCoins"), row.Amount("discountCredits"),
                                   row.Amount("fullCoins", 1), row.Amount("fullCredits", 1)};
    });
}

std::vector<RemoteInterstitialOdds> ParseInterstitialOdds(std::string_view text) {
    return ParseRows<RemoteInterstitialOdds>(text, [](RowReader& row) {
        return RemoteInterstitialOdds{row.Int("id", INT_MIN, INT_MAX), row.Ints("array")};
    });
}

} // namespace fc
