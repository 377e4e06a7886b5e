#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

class Object;

/// A weak handle to an object: it reads as none from the moment the object is removed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U> Ref(U* object) : object_(object), alive_(object ? object->Life() : nullptr) {}

    template <std::derived_from<T> U> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    /// A missed check ends in the handlers' guard, not in a crash.
    T& operator*() const {
        if (!Get())
            throw std::logic_error("use of an object that is gone");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace engine
