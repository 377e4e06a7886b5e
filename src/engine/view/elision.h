#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace view {

/// Qt elides no rich text, so a single line of it that does not fit is cut here, tags and all.
class Elision : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The longest beginning of a line of rich text that fits `width` with an ellipsis after it; the whole line when
    /// it fits as it is.
    Q_INVOKABLE static QString elideRich(const QString& html, const QFont& font, qreal width);
};

} // namespace view
