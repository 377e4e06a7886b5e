/*
 * Lets a caller request adverts by placement and hear the outcome through one `Listener`, a plain
 * pointer that is null until someone sets it.
 */
#pragma once

#include <QString>

namespace engine {

/// A service that shows rewarded video adverts.
class Adverts {
public:
    enum class Result { Finished, Skipped, Failed };

    class Listener {
    public:
        virtual void OnAdFinished(const QString& placement, Result result) = 0;
        virtual void OnAdError() = 0;

    protected:
        // Protected, so that nobody deletes a listener through this interface.
        ~Listener() = default;
    };

    virtual ~Adverts() = default;
    virtual bool Initialized() const = 0;
    virtual void Initialize(const QString& applicationID) = 0;
    virtual bool Ready(const QString& placement) const = 0;
    virtual void Show(const QString& placement) = 0;

    Listener* listener = nullptr;
};

} // namespace engine
