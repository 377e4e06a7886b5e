/*
 * Paints the pictures of a recipe folder as PNG files of 256 by 256 pixels, and ends with exit
 * code 1 at the first mistake or failed write.
 */
#include "recipe_book.h"

#include <QDir>
#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("Usage: make-icons RECIPE_FOLDER OUTPUT_FOLDER");
    constexpr int pixels = 256;
    // Light compression, since these files are made on each machine and read often.
    constexpr int quality = 80;
    const icons::RecipeBook book(argv[1]);
    const QDir output(argv[2]);
    for (const QString& picture : book.Pictures()) {
        const QString file = output.absoluteFilePath(picture + ".png");
        // A picture's name contains a folder, which must exist before saving. Files written before
        // a failure stay.
        if (!QDir().mkpath(QFileInfo(file).path()) || !book.Paint(picture, pixels).save(file, "png", quality))
            throw std::runtime_error("Cannot write " + file.toStdString());
    }
    return 0;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
