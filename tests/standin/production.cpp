/*
 * Answers the production screen with fixed replies: opening it returns two set messages, while
 * build and repaint requests return a notification worded from the request. It keeps no state of
 * its own, so a queued ship or module is announced but never reaches the session's Hangar.
 */
#include "requests/production.h"

#include "catalogue/module_types.h"
#include "catalogue/ship_types.h"
#include "core/messages/commands.h"
#include "standin/world.h"

#include <QRegularExpression>

namespace standin {
namespace {

namespace Code = PacketHandling::Code;

// Works on a copy because remove edits its string in place. Whatever stands between the angle
// brackets goes with them, and an opening bracket that is never closed stays.
QString Plain(const QString& marked) {
    return QString(marked).remove(QRegularExpression("<[^>]*>"));
}

const Feature production([](Session& session) {
    session.On(Code::productionScreenData, [&] {
        session.Send(SendByteByteByte{0, 1, 3});
        session.Send(SendByteByteByte{1, 0, 2});
    });
    session.On<SendByteByte>(Code::buildShip, [&](auto& request) {
        session.Send(NotificationPacket{"Ship Queued", "Building a " +
                                                           Plain(GetShipNameFromByte(request.myByte2, false)) +
                                                           ". It will join your inventory when it is done."});
    });
    session.On<SendByteByte>(Code::buildModule, [&](auto& request) {
        session.Send(
            NotificationPacket{"Module Queued", "Building " + Plain(GetModuleNameFromID(request.myByte2)) + "."});
    });
    session.On<SendShipColors>([&](const SendShipColors& colors) {
        session.Send(NotificationPacket{"Colors Applied",
                                        colors.type == 2 ? "The hologram is repainted." : "The ship is repainted."});
    });
});

} // namespace
} // namespace standin
