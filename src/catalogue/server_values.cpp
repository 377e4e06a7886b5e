/*
 * Reads a counted list of byte values from a settings file that is loaded once.
 */
#include "catalogue/server_values.h"

#include "engine/storage/assets.h"
#include "engine/text/numbers.h"

#include <QRegularExpression>

namespace Tessaryne {

std::vector<quint8> ServerValues(const QString& key, size_t count) {
    static const auto sections = engine::assets::Sections("Data/server_values.txt");
    static const QRegularExpression comments("#.*");
    // Comments are removed before simplified() joins the lines, since a "#" would otherwise
    // swallow the values on the lines after it.
    const QStringList words = sections.value(key).remove(comments).simplified().split(' ');
    std::vector<quint8> values;
    for (size_t i = 0; i < count; ++i) {
        const auto value = engine::Parse<quint8>(words.value(qsizetype(i)));
        if (!value)
            qWarning() << "server_values.txt: value" << i + 1 << "of" << key << "must be a number from 0 to 255";
        values.push_back(value.value_or(0));
    }
    return values;
}

} // namespace Tessaryne
