/*
 * Defines the generic commands: a code byte, in most of them followed by arguments of the types in
 * the command's name. On receipt, the handler made by Registry::Commands asks CodeOf for the code
 * and calls the function stored under it. A code therefore has a meaning only together with its
 * command type.
 */
#pragma once

#include "core/messages/message.h"

#include <deque>

namespace Tessaryne {

// The generic commands. The first byte is a code, numbered separately for each class and each direction.

struct SendByte {
    quint8 myByte = 0;
    MESSAGE(SendByte, myByte)
};

// Has the layout of SendByte but is a separate type, so its handlers are registered apart. Whether
// it is accepted before login depends on the Needs given at registration, not on the name.
struct SendByteNonAuth {
    quint8 myByte = 0;
    MESSAGE(SendByteNonAuth, myByte)
};

struct SendByteBool {
    quint8 myByte = 0;
    bool myBool = false;
    MESSAGE(SendByteBool, myByte, myBool)
};

// myByte1 is the code and myByte2 the argument.
struct SendByteByte {
    quint8 myByte1 = 0, myByte2 = 0;
    MESSAGE(SendByteByte, myByte1, myByte2)
};

struct SendByteByteByte {
    quint8 myByte1 = 0, myByte2 = 0, myByte3 = 0;
    MESSAGE(SendByteByteByte, myByte1, myByte2, myByte3)
};

struct SendByteByteByteShort {
    quint8 myByte1 = 0, myByte2 = 0, myByte3 = 0;
    qint16 myShort = 0;
    MESSAGE(SendByteByteByteShort, myByte1, myByte2, myByte3, myShort)
};

struct SendByteByteFloat {
    quint8 myByte1 = 0, myByte2 = 0;
    float myFloat = 0;
    MESSAGE(SendByteByteFloat, myByte1, myByte2, myFloat)
};

struct SendByteByteInt {
    quint8 myByte1 = 0, myByte2 = 0;
    qint32 myInt1 = 0;
    MESSAGE(SendByteByteInt, myByte1, myByte2, myInt1)
};

struct SendByteByteIntInt {
    quint8 myByte1 = 0, myByte2 = 0;
    qint32 myInt1 = 0, myInt2 = 0;
    MESSAGE(SendByteByteIntInt, myByte1, myByte2, myInt1, myInt2)
};

// myShort takes -32768 to 32767; a value such as 40000 needs SendByteByteInt.
struct SendByteByteShort {
    quint8 myByte1 = 0, myByte2 = 0;
    qint16 myShort = 0;
    MESSAGE(SendByteByteShort, myByte1, myByte2, myShort)
};

struct SendByteByteShortShort {
    quint8 myByte1 = 0, myByte2 = 0;
    qint16 myShort1 = 0, myShort2 = 0;
    MESSAGE(SendByteByteShortShort, myByte1, myByte2, myShort1, myShort2)
};

struct SendByteByteString {
    quint8 myByte1 = 0, myByte2 = 0;
    QString myString;
    MESSAGE(SendByteByteString, myByte1, myByte2, myString)
};

struct SendByteFloat {
    quint8 myByte = 0;
    float myFloat = 0;
    MESSAGE(SendByteFloat, myByte, myFloat)
};

struct SendByteInt {
    quint8 myByte = 0;
    qint32 myInt = 0;
    MESSAGE(SendByteInt, myByte, myInt)
};

struct SendByteIntInt {
    quint8 myByte = 0;
    qint32 myInt1 = 0, myInt2 = 0;
    MESSAGE(SendByteIntInt, myByte, myInt1, myInt2)
};

struct SendByteIntString {
    quint8 myByte = 0;
    qint32 myInt = 0;
    QString myString;
    MESSAGE(SendByteIntString, myByte, myInt, myString)
};

struct SendByteShort {
    quint8 myByte = 0;
    qint16 myShort = 0;
    MESSAGE(SendByteShort, myByte, myShort)
};

struct SendByteShortShort {
    quint8 myByte = 0;
    qint16 myShort1 = 0, myShort2 = 0;
    MESSAGE(SendByteShortShort, myByte, myShort1, myShort2)
};

struct SendByteString {
    quint8 myByte = 0;
    QString myString;
    MESSAGE(SendByteString, myByte, myString)
};

struct SendByteStringString {
    quint8 myByte = 0;
    QString myString1, myString2;
    MESSAGE(SendByteStringString, myByte, myString1, myString2)
};

struct SendBoolArray {
    quint8 myByte = 0;
    // A deque rather than a vector, since std::vector<bool> packs its bits and cannot hand out a
    // bool& to an element.
    std::deque<bool> myBools;

    MESSAGE_NAME(SendBoolArray)
    void Fields(auto& io) {
        io(myByte);
        io.Columns(myBools);
    }
};

// The choice is made at compile time: SendByteInt has myByte, so that is returned, while
// SendByteByteInt has none and yields myByte1. The branch not taken is not instantiated, so its
// missing member is no error. A new command must name its first byte in one of these two ways to
// work with Registry::Commands.
template <class Command> quint8 CodeOf(const Command& command) {
    if constexpr (requires { command.myByte; })
        return command.myByte;
    else
        return command.myByte1;
}

} // namespace Tessaryne
