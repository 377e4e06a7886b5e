#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <QString>
#include <functional>
#include <vector>

namespace engine {

class Node;

/// A member of the object tree: a controller, a widget, a 3D node or a behaviour attached to one.
/// The constructor is the creation step. An object is not visible until it is in the tree, so routines
/// are started from `OnShown` or `OnStart`.
class Object {
public:
    explicit Object(QString name = {});
    /// For an object that is a data member of `owner`, or of something above it.
    Object(Object* owner, QString name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Makes a child that belongs to the tree.
    template <class T, class... Args> T& Add(Args&&... args) {
        T* child = new T(std::forward<Args>(args)...);
        Adopt(*child);
        return *child;
    }

    /// Takes the object and its subtree out of the tree. Their memory lasts until the end of the frame.
    void Remove();
    /// Moves the object to the end of another parent's children; none means the top of the scene.
    virtual void SetParent(Object* parent);

    const QString& Name() const { return name_; }
    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    template <class T> T* Child() const {
        for (Object* child : children_)
            if (auto* match = dynamic_cast<T*>(child))
                return match;
        return nullptr;
    }
    /// The object itself or its nearest ancestor of a kind.
    template <class T> T* Enclosing() {
        for (Object* object = this; object; object = object->parent_)
            if (auto* match = dynamic_cast<T*>(object))
                return match;
        return nullptr;
    }
    template <class T> const T* Enclosing() const { return const_cast<Object*>(this)->Enclosing<T>(); }

    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// The object's own flag.
    bool Shown() const { return shown_; }
    /// Whether the object and all its ancestors are shown.
    bool Visible() const { return visible_; }

    /// Runs a routine up to its first wait. It ends when this object is hidden or removed, and does not start
    /// while it is hidden.
    RoutineHandle Run(Routine routine);
    /// A routine that waits, then acts once.
    RoutineHandle After(Seconds wait, std::function<void()> action);
    /// Calls `action` at a fixed period until the object is removed, also while it is hidden.
    RoutineHandle Repeat(double first, double period, std::function<void()> action);

    /// The object as a 3D node, or none. Poses are found by walks up the tree, many for each model in a frame, and
    /// this costs far less on each step than a dynamic cast.
    virtual Node* AsNode() { return nullptr; }
    virtual const Node* AsNode() const { return nullptr; }

    const std::shared_ptr<bool>& Life() const { return alive_; }
    unsigned TimesHidden() const { return timesHidden_; }

    /// When an ancestor is removed, such an object moves to the top of the scene instead of going with it.
    bool outlivesParent = false;

protected:
    /// Once, before the object's first frame as a visible object.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// After the late steps: the time to take in received messages.
    virtual void OnPoll() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnRemoved() {}
    virtual void OnShownFlagChanged() {}

private:
    friend class World;

    void Adopt(Object& child);
    void Unlink();
    void RefreshVisibility();
    void RescueSurvivors();
    void MarkRemoved(std::vector<Object*>& removed);

    QString name_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    unsigned timesHidden_ = 0;
    bool ownedByTree_ = false;
    bool shown_ = true;
    bool visible_ = false;
    bool started_ = false;
};

} // namespace engine
