#include "engine/ui/list.h"

namespace ui {

/// Gives a delegate its row's widgets under the role "row".
class ListBase::RowModel : public QAbstractListModel {
public:
    explicit RowModel(ListBase& list) : QAbstractListModel(&list), list_(list) {}

    int rowCount(const QModelIndex&) const override { return list_.Size(); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }
    QVariant data(const QModelIndex& index, int) const override {
        Group* row = list_.RowAt(index.row());
        return row ? QVariant(row->Exports()) : QVariant();
    }

private:
    friend class ListBase;
    ListBase& list_;
};

ListBase::ListBase(engine::Object* owner, QString name)
    : Widget(owner, std::move(name)), model_(std::make_unique<RowModel>(*this)) {}

ListBase::~ListBase() = default;

QAbstractItemModel* ListBase::Model() {
    return model_.get();
}

void ListBase::Save(engine::Object& object, std::vector<Saved>& into) {
    if (auto* widget = dynamic_cast<Widget*>(&object)) {
        const QMetaObject& type = *widget->metaObject();
        for (int i = Widget::staticMetaObject.propertyOffset(); i < type.propertyCount(); ++i)
            if (const QMetaProperty property = type.property(i); property.isWritable())
                into.push_back({widget, property, property.read(widget)});
    }
    for (engine::Object* child : object.Children())
        Save(*child, into);
}

void ListBase::Append(Group& newRow) {
    Entry entry{&newRow, {}};
    Save(newRow, entry.asMade);
    Insert(std::move(entry));
}

Group* ListBase::Reuse() {
    if (spares_.empty())
        return nullptr;
    Entry entry = std::move(spares_.front());
    spares_.pop_front();
    for (const Saved& saved : entry.asMade)
        saved.property.write(saved.widget, saved.value);
    Insert(std::move(entry));
    return rows_.back().row;
}

void ListBase::Insert(Entry entry) {
    model_->beginInsertRows({}, Size(), Size());
    rows_.push_back(std::move(entry));
    model_->endInsertRows();
    Q_EMIT changed();
}

void ListBase::RemoveRow(const Group& row) {
    RemoveAt(int(std::ranges::find(rows_, &row, &Entry::row) - rows_.begin()));
}

void ListBase::MoveToEnd(int index) {
    if (index < 0 || index >= Size() - 1)
        return;
    model_->beginMoveRows({}, index, index, {}, Size());
    Entry entry = std::move(rows_[size_t(index)]);
    rows_.erase(rows_.begin() + index);
    rows_.push_back(std::move(entry));
    model_->endMoveRows();
    Q_EMIT changed();
}

void ListBase::Recycle(int first, int end) {
    if (first < 0 || first >= end || end > Size())
        return;
    model_->beginRemoveRows({}, first, end - 1);
    const size_t sparesBefore = spares_.size();
    std::move(rows_.begin() + first, rows_.begin() + end, std::back_inserter(spares_));
    rows_.erase(rows_.begin() + first, rows_.begin() + end);
    model_->endRemoveRows();
    for (size_t i = sparesBefore; i < spares_.size(); ++i)
        spares_[i].row->Hide();
    Q_EMIT changed();
}

} // namespace ui
