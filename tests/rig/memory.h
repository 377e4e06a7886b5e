#pragma once

#include <QFile>

#include <malloc.h>
#include <unistd.h>

namespace Tessaryne {

/// What the heap holds, which unlike the resident size does not count pages that it has freed but kept.
inline double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The resident memory of this process, in MiB; 0 where the system does not tell it.
inline double ResidentMiB() {
    QFile figures("/proc/self/statm");
    if (!figures.open(QIODevice::ReadOnly))
        return 0;
    return figures.readLine().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGE_SIZE)) / (1 << 20);
}

} // namespace Tessaryne
