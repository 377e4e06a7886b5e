/*
 * Compares the frame decoder, the message serialisation and the markup translator with a second,
 * simpler account of their work. Each check spends the first byte or two of the input on its own
 * settings and takes the rest as data, so a changed header gives saved inputs another meaning.
 * Frames are read again by a plain loop, messages are written and read a second time, and rich
 * text is taken apart by a strict reader. The first mismatch ends the frame and markup checks with
 * a message that describes it.
 */
#include "fuzz/targets.h"

#include "engine/net/frames.h"
#include "engine/text/markup.h"
#include "rig/message_types.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace Tessaryne::fuzz {
namespace {

using Frames = std::vector<QByteArray>;

/// The format read the slow, obvious way: a big-endian length, then that many bytes.
struct Expected {
    Frames frames;
    bool broken = false;
    // Counts the bytes of whole frames, headers included, so it marks where the readable part of
    // the stream ends.
    qsizetype used = 0;
};

Expected ReadPlainly(QByteArrayView stream, int limit) {
    Expected expected;
    while (stream.size() - expected.used >= 4) {
        const quint32 length = qFromBigEndian<quint32>(stream.data() + expected.used);
        // The length is judged before its payload is looked for, so one above the limit breaks the
        // stream even when no byte follows it.
        if (length > quint32(limit)) {
            expected.broken = true;
            break;
        }
        // An unfinished last frame is no breakage. With 6 bytes left and a length of 3, just 2
        // follow the header, so reading stops and used stays in front of that header.
        if (qint64(length) > stream.size() - expected.used - 4)
            break;
        expected.frames.push_back(stream.sliced(expected.used + 4, length).toByteArray());
        expected.used += 4 + qsizetype(length);
    }
    return expected;
}

void Drain(engine::FrameDecoder& decoder, Frames& into) {
    while (const auto frame = decoder.Next())
        into.push_back(*frame);
}

/// Takes text apart as Qt's rich text would, accepting only what the translator may write.
struct Reading {
    QString text;
    // A fault comes with an empty text, so it has to be looked at before the text is compared.
    QString fault;
};

Reading ReadRich(const QString& rich) {
    // Both patterns cover the whole tag, so an added attribute makes it a foreign one.
    static const QRegularExpression font(R"(^font color="#[0-9a-f]{8}"$)");
    static const QRegularExpression span(R"(^span style="font-size:(\d+)px"$)");
    // A non-breaking space reads as an ordinary one, because the plain text it is compared with
    // holds the space as typed.
    static const std::pair<QString, QChar> entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&nbsp;", ' '}};
    Reading reading;
    std::vector<QString> open;
    for (qsizetype at = 0; at < rich.size(); ++at) {
        const QChar letter = rich[at];
        if (letter == '<') {
            const qsizetype end = rich.indexOf('>', at);
            if (end < 0)
                return {{}, "an unclosed tag"};
            const QString tag = rich.sliced(at + 1, end - at - 1);
            at = end;
            if (tag == "br") {
                reading.text += '\n';
            } else if (tag == "b" || tag == "i" || tag == "sup") {
                open.push_back(tag);
            } else if (tag.startsWith('/')) {
                // Tags must close in the reverse order of opening. The stack keeps bare names,
                // since a closing tag carries no attributes.
                if (open.empty() || open.back() != tag.sliced(1))
                    return {{}, "a tag closed out of order: <" + tag + ">"};
                open.pop_back();
            } else if (font.match(tag).hasMatch()) {
                open.push_back("font");
            } else if (const auto size = span.match(tag); size.hasMatch()) {
                // A number too long for an int converts to 0, which falls below the lower bound
                // and is reported as well.
                const int pixels = size.captured(1).toInt();
                if (pixels < 8 || pixels > 120)
                    return {{}, "a size out of bounds: <" + tag + ">"};
                open.push_back("span");
            } else {
                return {{}, "a foreign tag: <" + tag + ">"};
            }
        } else if (letter == '&') {
            const auto entity = std::ranges::find_if(
                entities, [&](const auto& known) { return QStringView(rich).sliced(at).startsWith(known.first); });
            if (entity == std::end(entities))
                return {{}, "a bare ampersand"};
            reading.text += entity->second;
            // The loop's own step passes the last letter: for "&lt;" at 10 this gives 13, and the
            // loop goes on at 14.
            at += entity->first.size() - 1;
        } else if (letter == '>') {
            return {{}, "a bare >"};
        } else {
            reading.text += letter;
        }
    }
    if (!open.empty())
        return {{}, "a tag left open: <" + open.back() + ">"};
    return reading;
}

/// What the player reads of a translation, or what is wrong with it.
Reading Read(const markup::Translated& translated) {
    if (translated.format == markup::Translated::PlainText)
        return {translated.text, {}};
    return ReadRich(translated.text);
}

QString Shown(const QString& text) {
    return "\"" + text.left(80) + "\"";
}

} // namespace

QString CheckFrames(QByteArrayView input) {
    if (input.size() < 2)
        return {};
    // One byte gives a limit from 0 to 1020 in steps of four, low enough for short inputs to
    // exceed it.
    const int limit = 4 * quint8(input[0]);
    quint32 chunks = quint8(input[1]);
    const QByteArrayView stream = input.sliced(2);
    const Expected expected = ReadPlainly(stream, limit);

    engine::FrameDecoder whole(limit);
    Frames inOnePiece;
    whole.Feed(stream);
    Drain(whole, inOnePiece);
    // Nothing that follows a broken frame is read.
    if (whole.Broken()) {
        // If the decoder read on after a broken frame, the repeated stream could add frames here,
        // and the comparison below would then fail.
        whole.Feed(stream);
        Drain(whole, inOnePiece);
    }

    engine::FrameDecoder pieces(limit);
    Frames inPieces;
    for (qsizetype at = 0; at < stream.size();) {
        // The sequence is seeded by the input, so the same input is cut the same way on every run.
        // Pieces are 1 to 9 bytes long, which can split a four-byte length, and the added 1 keeps
        // the loop moving.
        chunks = chunks * 1103515245 + 12345;
        const qsizetype size = std::min<qsizetype>(stream.size() - at, 1 + (chunks >> 16) % 9);
        pieces.Feed(stream.sliced(at, size));
        Drain(pieces, inPieces);
        at += size;
    }

    if (inOnePiece != expected.frames || whole.Broken() != expected.broken)
        return "whole, the stream gave other frames";
    if (inPieces != expected.frames || pieces.Broken() != expected.broken)
        return "in pieces, the stream gave other frames";
    // A payload can be framed in one way only, so framing the expected ones must give back the
    // stream up to the first unfinished or broken frame.
    QByteArray reframed;
    for (const QByteArray& frame : expected.frames)
        reframed += engine::Frame(frame);
    if (reframed != stream.first(expected.used))
        return "framing the frames again gave other bytes";
    return {};
}

QString CheckMessages(QByteArrayView input) {
    if (input.isEmpty())
        return {};
    // The byte picks a place in the list, so adding or reordering message types changes which one
    // a saved input exercises.
    const size_t wanted = quint8(input[0]) % AllMessages::size;
    size_t index = 0;
    QString fault;
    // The message type must be known at compile time, so the loop visits the whole list and does
    // the work for the one whose index matches.
    AllMessages::ForEach([&]<class Message>() {
        if (index++ != wanted)
            return;
        const auto message = Deserialize<Message>(input.sliced(1));
        // Broken UTF-8 comes back as replacement letters, which may make a string too long to send.
        const auto written = message ? Serialize(*message) : std::nullopt;
        // Bytes that form no message, or a message that cannot be written, leave nothing to
        // compare and count as no fault.
        if (!written)
            return;
        // The written form starts with two bytes that are not part of the body Deserialize reads.
        const auto again = Deserialize<Message>(QByteArrayView(*written).sliced(2));
        if (!again)
            fault = QString("Message %1 cannot read what it wrote").arg(Message::id);
        else if (Serialize(*again) != written)
            fault = QString("Message %1 reads back as something else").arg(Message::id);
    });
    return fault;
}

QString CheckMarkup(QByteArrayView input) {
    if (input.isEmpty())
        return {};
    // The first byte says whether the rest is UTF-8, as the wire carries, or raw UTF-16 with its lone surrogates.
    const QByteArrayView rest = input.sliced(1);
    QString text;
    if (input[0] & 1) {
        // An odd last byte is dropped: five bytes make two units. Copying avoids reading 16-bit
        // units from an address that may not be aligned for them.
        std::u16string units(size_t(rest.size() / 2), u'\0');
        std::memcpy(units.data(), rest.data(), units.size() * 2);
        text = QString::fromStdU16String(units);
    } else {
        text = QString::fromUtf8(rest);
    }

    const QString plain = markup::Plain(text);
    const markup::Translated translated = markup::Translate(text);
    const Reading server = Read(translated);
    if (!server.fault.isEmpty())
        return "The server's " + Shown(text) + " became " + server.fault + " in " + Shown(translated.text);
    // The plain text leaves out the isolates, which are never drawn.
    if (QString(server.text).remove(QChar(0x2068)).remove(QChar(0x2069)) != plain)
        return "The server's " + Shown(text) + " reads as " + Shown(server.text) + ", not " + Shown(plain);
    // Growth must stay in proportion to the input: ten letters may become 700, but not more.
    if (translated.text.size() > 50 * text.size() + 200)
        return "The server's " + Shown(text) + " grew " + QString::number(translated.text.size()) + " letters";

    // Whatever a player wrote reads exactly as typed inside the server's tags, less what is never drawn, and
    // isolated: no direction control of its own is left to reach the words after it.
    QString typed = text;
    typed.remove(QChar(0x2060)).remove('\r');
    // Covers embeddings and overrides, isolates, and the three direction marks. This has to run
    // before the isolate pair is added below, or it would strip that pair too.
    typed.removeIf([](QChar letter) {
        const char16_t code = letter.unicode();
        return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
               code == 0x200F || code == 0x061C;
    });
    // Text made up of removed letters alone ends up empty, and then no isolates are expected
    // around it.
    if (!typed.isEmpty())
        typed = QChar(0x2068) + typed + QChar(0x2069);
    // The bold mark after the player's text shows that the server's next tag still works: if the
    // text could swallow or escape it, the reading would not end in a single "!".
    const markup::Translated spliced = markup::Translate(markup::Colored("red", markup::literal(text)) + "<b>!</b>");
    const Reading player = Read(spliced);
    if (!player.fault.isEmpty())
        return "The player's " + Shown(text) + " became " + player.fault + " in " + Shown(spliced.text);
    if (player.text != typed + "!")
        return "The player's " + Shown(text) + " reads as " + Shown(player.text);
    return {};
}

} // namespace Tessaryne::fuzz
