/*
 * Shows passing messages: a Banner restarts its countdown with each text, while CenterMsgHandler
 * starts its own only when it is shown.
 */
#include "scene/feedback/banners.h"

#include "catalogue/custom_colors.h"
#include "engine/core/log.h"

namespace Tessaryne {

void Banner::Display(const QString& message, const QColor& color) {
    textBody.SetColor(color);
    textBody.SetText(message);
    Show();
    // Without this, the countdown of the previous message would hide the new one early.
    hiding_.Stop();
    hiding_ = After(engine::Seconds(seconds_), [this] { Hide(); });
}

void Banner::CloseButton() {
    hiding_.Stop();
    Hide();
}

void OneLineNotification::DisplayNotification(const QString& message, quint8 color) {
    using namespace CustomColors;
    constexpr std::array colors{yellowMainColor, repairGreenColor, capitalShipPurpleColor, blueResearchColor,
                                destroyerRedColor};
    // Ids start at 1 and the array at 0, so 2 gives repairGreenColor. An unknown id is logged, and
    // its message still appears, in the first colour.
    const bool known = color >= 1 && color <= colors.size();
    if (!known)
        engine::Log("OneLineNotification ColorID not handled: " + QString::number(color));
    Display(message, colors[known ? color - 1 : 0]);
}

void CenterMsgHandler::Display(const QString& message) {
    centerText.SetText(message);
    Show();
}

void CenterMsgHandler::CloseMessage() {
    centerText.SetText({});
    Hide();
}

void CenterMsgHandler::OnShown() {
    After(engine::Seconds(messageDuration), [this] { CloseMessage(); });
}

} // namespace Tessaryne
