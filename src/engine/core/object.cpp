/*
 * Keeps the object tree: its links, which objects are visible, and how a subtree leaves it. A new
 * flag or parent leads to `RefreshVisibility`, which passes a change down the tree and calls the
 * hooks. `Remove` marks and detaches, while deletion of tree-owned objects waits in the world's
 * graveyard. Routines are handed to the world's scheduler.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {
namespace {

Routine WaitThen(Seconds wait, std::function<void()> action) {
    co_await wait;
    action();
}

Routine Repeating(double first, double period, std::function<void()> action) {
    // Aiming at absolute times keeps late frames from adding up to a drift.
    for (double due = Now() + first;; due += period) {
        // With `first` 1 and `period` 2, started at time 0, calls are due at 1, 3 and 5. After a
        // resume at 3.1 the wait is 1.9.
        co_await Seconds(due - Now());
        action();
    }
}

} // namespace

Object::Object(QString name) : name_(std::move(name)) {}

Object::Object(Object* owner, QString name) : name_(std::move(name)), parent_(owner) {
    if (owner) {
        owner->children_.push_back(this);
        // Set without a call to `OnShown`, as a derived class's hook cannot be reached during
        // construction.
        visible_ = owner->visible_;
    }
}

Object::~Object() {
    *alive_ = false;
    Unlink();
    for (Object* child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        if (child->ownedByTree_)
            delete child;
    }
}

void Object::Adopt(Object& child) {
    child.ownedByTree_ = true;
    child.parent_ = this;
    children_.push_back(&child);
    child.RefreshVisibility();
}

void Object::Unlink() {
    if (!parent_)
        return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // The search runs from the end, and `base()` points one past the match: for b in [a, b, c] it
    // gives c, so 1 is taken off.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::SetParent(Object* parent) {
    if (!parent || !*parent->alive_)
        parent = &World::Current().Scene();
    // A move under itself or its own descendant would close a loop, so it is ignored.
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->parent_)
        if (ancestor == this)
            return;
    if (!*alive_)
        return;
    Unlink();
    parent_ = parent;
    parent->children_.push_back(this);
    RefreshVisibility();
}

void Object::SetShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    OnShownFlagChanged();
    RefreshVisibility();
}

void Object::RefreshVisibility() {
    const bool visible = *alive_ && shown_ && parent_ && parent_->visible_;
    if (visible == visible_)
        return;
    visible_ = visible;
    if (visible) {
        OnShown();
    } else {
        // The scheduler compares this count, so a routine bound to visibility ends even if the
        // object is shown again at once.
        ++timesHidden_;
        OnHidden();
    }
    // A hook may add, move or remove children.
    for (Object* child : std::vector(children_))
        child->RefreshVisibility();
}

void Object::RescueSurvivors() {
    for (Object* child : std::vector(children_)) {
        if (child->outlivesParent)
            child->SetParent(nullptr);
        else
            child->RescueSurvivors();
    }
}

void Object::MarkRemoved(std::vector<Object*>& removed) {
    *alive_ = false;
    removed.push_back(this);
    for (Object* child : children_)
        child->MarkRemoved(removed);
}

void Object::Remove() {
    if (!*alive_)
        return;
    World& world = World::Current();
    // Children of the root are whole containers such as the scene, whose survivors would only be
    // moved back into it.
    if (parent_ != &world.Root())
        RescueSurvivors();
    std::vector<Object*> removed;
    // The whole subtree is marked before a hook runs, so a `Ref` to any part of it already reads
    // as none there.
    MarkRemoved(removed);
    RefreshVisibility();
    for (Object* object : removed)
        object->OnRemoved();
    Unlink();
    // Only the top goes in; its destructor deletes the tree-owned children below it.
    if (ownedByTree_)
        world.graveyard_.emplace_back(this);
}

RoutineHandle Object::Run(Routine routine) {
    return World::Current().scheduler_.Start(*this, std::move(routine), Scheduler::Life::WhileVisible);
}

RoutineHandle Object::After(Seconds wait, std::function<void()> action) {
    return Run(WaitThen(wait, std::move(action)));
}

RoutineHandle Object::Repeat(double first, double period, std::function<void()> action) {
    return World::Current().scheduler_.Start(*this, Repeating(first, period, std::move(action)),
                                             Scheduler::Life::UntilRemoved);
}

} // namespace engine
