#pragma once

#include <QImage>
#include <QMap>
#include <QStringList>

namespace icons {

class Canvas;

/// The recipes of a folder, as README.md describes them. A mistake in one throws `std::runtime_error`.
class RecipeBook {
public:
    explicit RecipeBook(const QString& folder);

    /// "Folder/name" of each recipe that is a picture, not just a part.
    QStringList Pictures() const;
    QImage Paint(const QString& picture, int pixels) const;

private:
    void Follow(Canvas& canvas, const QString& recipe, const QStringList& arguments) const;
    void Place(Canvas& canvas, const QString& file, QStringList step) const;
    void Draw(Canvas& canvas, const QString& file, const QStringList& step) const;
    QColor Color(const QString& word) const;

    QMap<QString, QString> recipes_;
};

} // namespace icons
