/*
 * Gives a resource's enum key, or its number as text where the enum has no key.
 */
#include "catalogue/materials.h"

#include <QMetaEnum>

namespace Tessaryne::Materials {

QString Name(quint8 resourceID) {
    const char* name = QMetaEnum::fromType<Id>().valueToKey(resourceID);
    return name ? name : QString::number(resourceID);
}

} // namespace Tessaryne::Materials
