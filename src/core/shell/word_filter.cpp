/*
 * Checks names that players enter and replaces unwanted words in chat messages. SafeName refuses a
 * whole name, while CleanForChat never refuses and returns an altered text. The word lists are
 * read once, on first use.
 */
#include "core/shell/word_filter.h"

#include "core/shell/game_logic.h"
#include "engine/storage/assets.h"

#include <QRegularExpression>

namespace Tessaryne::WordFilter {
namespace {

constexpr int longestName = 20;

bool Refuse(const QString& header, const QString& reason) {
    GameLogic::SmallNotification(header, reason, 5);
    return false;
}

} // namespace

bool SafeName(const QString& nameString) {
    // The \z matches only at the very end, whereas $ would also accept a trailing line break.
    static const QRegularExpression allowed("\\A[ a-zA-Z0-9]+\\z");
    static const QStringList badWordsList = engine::assets::Lines("Names/badWords.txt");
    static const QStringList reserved = engine::assets::Lines("Names/reservedNames.txt");

    if (nameString.isEmpty())
        return Refuse("Error!", "The text entry box can't be empty!");
    if (nameString.size() > longestName)
        return Refuse("Sorry",
                      "Max characters is 20. Number of characters entered: " + QString::number(nameString.size()));
    if (!allowed.match(nameString).hasMatch())
        return false;
    const QString lower = nameString.toLower();
    // GM and PM count only in capitals, so "Shipment" passes this test. Reserved names must match
    // entirely, bad words anywhere, and both lists need lower case entries to match.
    if (nameString.contains("GM") || nameString.contains("PM") || reserved.contains(lower) ||
        std::ranges::any_of(badWordsList, [&](const QString& word) { return lower.contains(word); }))
        return Refuse("Error!", "Sorry, planet name contains a word that isn't allowed!");
    return true;
}

QString CleanForChat(QString message) {
    // Each line is a word and its replacement. A longer word stands before the shorter one that it contains.
    static const QStringList replacements = engine::assets::Lines("Names/chatReplacements.txt");
    // Everything after the first space is the replacement, so it may hold several words. Later
    // pairs also see the text that earlier ones put in.
    for (const QString& pair : replacements)
        message.replace(pair.section(' ', 0, 0), pair.section(' ', 1), Qt::CaseInsensitive);
    return message;
}

} // namespace Tessaryne::WordFilter
