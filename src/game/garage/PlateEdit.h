#pragma once

#include "engine/core/Color.h"

#include <string>

namespace fc {

/// A number plate being changed on the car in use, against the one stored: what the plate tab and the stand-alone
/// plate screen both edit. The change shows on the showroom's car at once.
class PlateEdit {
public:
    /// The stored plate of the car in use.
    void Reset();
    /// Whether these differ from the stored plate; each shows the plate with `fieldText`.
    bool ColorChange(Color color, const std::string& fieldText);
    bool TextChange(const std::string& text);
    void Preview(const std::string& fieldText) const;
    /// Buys the plate as edited for `price` coins, the wallet saved with it; false when nothing changed or too dear.
    bool Buy(int price, const std::string& fieldText);

    bool HasChanges() const { return colorChanged || textChanged; }
    Color NewColor() const { return newColor; }
    const std::string& StoredText() const { return originalInputText; }

private:
    std::string originalInputText;
    Color newColor;
    Color originalColor;
    bool colorChanged = false;
    bool textChanged = false;
};

} // namespace fc
