#pragma once

#include "engine/scene/GameObject.h"

namespace fc {

/// The roof sign, which shows whether the cab is free.
class TaxiSign : public Component {
public:
    void TaxiIsBusy(bool busy) {
        green->SetActive(!busy);
        red->SetActive(busy);
    }

    void OnCreate() override { TaxiIsBusy(false); }

    Ref<GameObject> green, red;
};

} // namespace fc
