#pragma once

#include "engine/ui/widgets.h"

#include <QAbstractListModel>
#include <QMetaProperty>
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
    Group* Reuse();
    void Append(Group& newRow);

private:
    class RowModel;
    struct Saved {
        QObject* widget;
        QMetaProperty property;
        QVariant value;
    };
    struct Entry {
        Group* row;
        std::vector<Saved> asMade;
    };

    QAbstractItemModel* Model();
    void Insert(Entry entry);
    void Recycle(int first, int end);
    static void Save(engine::Object& object, std::vector<Saved>& into);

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
