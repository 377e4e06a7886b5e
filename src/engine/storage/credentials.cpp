/*
 * Wraps each read or write in a QtKeychain job that reports back through a callback and then
 * deletes itself.
 */
#include "engine/storage/credentials.h"

#include <qt6keychain/keychain.h>

namespace engine {

void Keychain::Read(const QString& key, std::function<void(std::optional<QString>)> done) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    // With no secure store the job fails, rather than falling back to plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    // With the listener as context, destroying it cuts the connection, so `done` is not called
    // afterwards. A missing key and a failed read both arrive as nullopt.
    QObject::connect(job, &QKeychain::Job::finished, &listener_, [job, done = std::move(done)] {
        done(job->error() == QKeychain::NoError ? std::optional(job->textData()) : std::nullopt);
    });
    job->start();
}

void Keychain::Write(const QString& key, const QString& secret, std::function<void(bool)> done) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, &listener_,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

} // namespace engine
