/*
 * Runs the frame check on each input from libFuzzer, aborting on a fault so that libFuzzer keeps
 * the input.
 */
#include "fuzz/targets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QString fault = Tessaryne::fuzz::CheckFrames(QByteArrayView(data, qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
