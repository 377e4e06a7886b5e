#pragma once

#include <QByteArrayView>
#include <QString>

/// Checks that take any bytes at all. The fuzzers call them with what they generate, and the regular tests replay the
/// corpus through them. Each returns what it found wrong, or an empty string.
namespace Tessaryne::fuzz {

/// Cuts the bytes into frames in one piece and in chunks, and compares both with a plain reading of the format.
QString CheckFrames(QByteArrayView input);

/// Reads the bytes as the body of one message, the first byte saying which, and checks that what was read writes
/// back to bytes that read the same.
QString CheckMessages(QByteArrayView input);

/// Translates the bytes as server text, and as player text spliced into server text, and checks that only our own
/// tags and entities come out, balanced, and that they read as the same text as the plain form.
QString CheckMarkup(QByteArrayView input);

} // namespace Tessaryne::fuzz
