#include "fuzz/targets.h"

#include <QDir>
#include <gmock/gmock.h>

namespace Tessaryne {
namespace {

/// The fuzzers' seeds, and every input that once showed a fault, go through the same checks with each build.
TEST(FuzzCorpus, EveryInputPassesItsCheck) {
    for (const auto& [folder, check] : {std::pair{"frames", &fuzz::CheckFrames},
                                        {"messages", &fuzz::CheckMessages},
                                        {"markup", &fuzz::CheckMarkup}}) {
        const QDir corpus(QString(FUZZ_CORPUS) + "/" + folder);
        const QStringList names = corpus.entryList(QDir::Files);
        EXPECT_FALSE(names.isEmpty()) << folder;
        for (const QString& name : names) {
            QFile file(corpus.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(check(file.readAll()), QString()) << folder << "/" << name.toStdString();
        }
    }
}

} // namespace
} // namespace Tessaryne
