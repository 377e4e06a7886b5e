/*
 * Writes log lines through Qt and counts the reported failures in one counter for the whole
 * process.
 */
#include "engine/core/log.h"

#include <QDebug>

namespace engine {
namespace {
int escapes = 0;
}

void Log(const QString& line) {
    qInfo().noquote() << line;
}

void ReportEscape(const char* where, const char* what) {
    ++escapes;
    qWarning() << "Failure in" << where << "-" << what;
}

int EscapeCount() {
    return escapes;
}

} // namespace engine
