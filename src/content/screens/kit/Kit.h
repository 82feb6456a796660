#pragma once

// The whole kit. A popup reads like this:
//
//     using namespace kit;
//     void BuildRefillPopup(GameObject& root) {
//         auto& popup = root.AddComponent<RefillPopup>();
//         const auto [window, title, body] = Popup(root, TextIds::Refill, {.width = 900, .icon = "gas-station"});
//         popup.description = Paragraph(body, "");
//         popup.level = ProgressBar(body, kGood).Find("Fill");
//         const Node buttons = Row(body, kGap);
//         Button(buttons, "VideoButton", TextIds::Free, Style::Video, "play-circle").Flex();
//         popup.price = PriceButton(buttons, "BuyButton", TextIds::Refill, Currency::Money).Flex().Find("Amount");
//     }

#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Containers.h"
#include "content/screens/kit/Fields.h"
#include "content/screens/kit/Frames.h"
#include "content/screens/kit/Labels.h"
#include "content/screens/kit/Pictures.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
