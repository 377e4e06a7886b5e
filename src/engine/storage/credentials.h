#pragma once

#include <QObject>
#include <functional>
#include <optional>

namespace engine {

/// Protected storage for secrets. Answers come later, or never while the store is locked.
class Credentials {
public:
    virtual ~Credentials() = default;
    virtual void Read(const QString& key, std::function<void(std::optional<QString>)> done) = 0;
    virtual void Write(const QString& key, const QString& secret, std::function<void(bool stored)> done) = 0;
};

/// The desktop's secret service. Without one, nothing is stored anywhere.
class Keychain : public Credentials {
public:
    explicit Keychain(QString service) : service_(std::move(service)) {}
    void Read(const QString& key, std::function<void(std::optional<QString>)> done) override;
    void Write(const QString& key, const QString& secret, std::function<void(bool)> done) override;

private:
    QString service_;
    /// Answers that arrive after this is gone are dropped.
    QObject listener_;
};

} // namespace engine
