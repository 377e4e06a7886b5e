#include "fuzz/targets.h"

#include <cstdio>
#include <cstdlib>

/// What libFuzzer calls with each input. The build names the check, one program for each.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QString fault = Tessaryne::fuzz::FUZZ_CHECK(QByteArrayView(data, qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
