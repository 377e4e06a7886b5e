#pragma once

#include "engine/ui/widgets.h"

#include <QAbstractListModel>
#include <QMetaProperty>
#include <QScopeGuard>
#include <deque>
#include <ranges>

namespace ui {

/// The pool behind every list. A row that is taken out waits as a spare, and comes back with its widgets as they
/// were when it was made. Rows go with their list, so a scene change empties every pool.
class ListBase : public ui::Widget {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ Model CONSTANT)
    Q_PROPERTY(int count READ Size WRITE Truncate NOTIFY changed)

public:
    ListBase(engine::Object* owner, QString name);
    ~ListBase() override;

    int Size() const { return int(rows_.size()); }
    bool Empty() const { return rows_.empty(); }
    int Spares() const { return int(spares_.size()); }
    /// An index without a row is ignored.
    void RemoveAt(int index) { Recycle(index, index + 1); }
    void RemoveRow(const Group& row);
    void Truncate(int size) { Recycle(size, Size()); }
    void Clear() { Truncate(0); }
    /// Puts a row last, as it is. An index without a row is ignored.
    void MoveToEnd(int index);

    /// None for an index without a row.
    Group* RowAt(int index) const { return index >= 0 && index < Size() ? rows_[size_t(index)].row : nullptr; }

protected:
    /// The properties that every widget has, read and written directly: far cheaper than by name, and most of them.
    struct Look {
        bool shown, enabled;
        QColor color;
        float opacity, scale, rotation;
        bool operator==(const Look&) const = default;
    };
    /// A widget's state: its common properties, and those of its own kind by name.
    struct Saved {
        Widget* widget;
        Look look;
        std::vector<std::pair<QMetaProperty, QVariant>> own;
    };
    /// What a row's widgets held before it was filled again, to tell its views only of what then differs.
    struct Before {
        std::vector<Saved> state;
        std::vector<QObject*> quietened;
    };

    Group* Reuse();
    void Append(Group& newRow);
    /// Puts the row at the index back as it was made, with its widgets quiet. None past the end.
    Group* Restart(int index, Before& before);
    /// Lets the widgets speak again, and each property that changed sends its own notice.
    void Announce(int index, Before& before);

private:
    class RowModel;
    struct Entry {
        Group* row;
        std::vector<Saved> asMade;
    };

    QAbstractItemModel* Model();
    void Insert(Entry entry);
    void Recycle(int first, int end);
    static Look LookOf(const Widget& widget);
    static void Save(engine::Object& object, std::vector<Saved>& into);
    /// The present state of the widgets that a saved state names.
    static std::vector<Saved> Read(const std::vector<Saved>& like);
    /// Writes a saved state back, skipping what already holds.
    static void Restore(const std::vector<Saved>& state);

    std::deque<Entry> rows_;
    std::deque<Entry> spares_;
    std::unique_ptr<RowModel> model_;
};

/// Rows of one kind, each a `Group` with a default constructor.
template <class Row> class List : public ListBase {
public:
    using ListBase::ListBase;

    /// Appends a row. Plain data members of a reused row are the caller's to overwrite.
    Row& Add() {
        if (Group* spare = Reuse())
            return static_cast<Row&>(*spare);
        Row& row = Object::Add<Row>();
        Append(row);
        return row;
    }

    /// Fills the row at the index again, or appends one for an index past the end. The row starts from the state it
    /// was made in, as a reused row does, but its view hears only of what ends up different: a page that comes again
    /// unchanged keeps its views as they are, with no text laid out anew.
    template <class Fill> Row& Refill(int index, const Fill& fill) {
        Before before;
        Group* existing = Restart(index, before);
        Row& row = existing ? static_cast<Row&>(*existing) : Add();
        // The widgets speak again even if the fill escapes.
        const auto announce = qScopeGuard([&] {
            if (existing)
                Announce(index, before);
        });
        fill(row);
        return row;
    }

    /// None for an index without a row.
    Row* At(int index) const { return static_cast<Row*>(RowAt(index)); }

    /// The rows by index, for loops and the range algorithms. The count is taken when the walk begins.
    class RowWalk {
    public:
        struct iterator {
            using value_type = Row;
            using difference_type = std::ptrdiff_t;
            const List* list = nullptr;
            int index = 0;

            Row& operator*() const { return *list->At(index); }
            iterator& operator++() { return ++index, *this; }
            iterator operator++(int) { return {list, index++}; }
            bool operator==(const iterator&) const = default;
        };

        iterator begin() const { return {list_, 0}; }
        iterator end() const { return {list_, size_}; }

    private:
        friend List;
        RowWalk(const List* list, int size) : list_(list), size_(size) {}
        const List* list_;
        int size_;
    };

    RowWalk Rows() const { return {this, Size()}; }
};

} // namespace ui
