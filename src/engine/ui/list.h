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

    auto Rows() const {
        return std::views::iota(0, Size()) | std::views::transform([this](int index) -> Row& { return *At(index); });
    }
};

} // namespace ui
