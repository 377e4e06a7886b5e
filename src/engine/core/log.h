#pragma once

#include <QString>
#include <exception>

namespace engine {

/// Writes a line to the development log, which players never see.
void Log(const QString& line);

void ReportEscape(const char* where, const char* what);

/// How many failures the guard has caught in this run. Anything but 0 is a bug.
int EscapeCount();

/// The last resort around handlers, routines and per-frame steps: logs what escapes, so the client goes on.
template <class Work> void Guarded(const char* where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportEscape(where, error.what());
    }
}

} // namespace engine
