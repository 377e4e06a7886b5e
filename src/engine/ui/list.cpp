/*
 * Keeps rows in two queues, those in use and the spares, and mirrors the first to Qt Quick through
 * an item model. A new row is snapshotted by Append; Recycle moves rows to the spares, and Reuse
 * restores the oldest spare from its snapshot and puts it last. Refilling in place runs Restart,
 * the caller's fill and then Announce, which compares the states before and after to send the
 * notices held back meanwhile.
 */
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
    // The model's begin and end calls are protected in Qt, and the list makes them.
    friend class ListBase;
    ListBase& list_;
};

ListBase::ListBase(engine::Object* owner, QString name)
    : Widget(owner, std::move(name)), model_(std::make_unique<RowModel>(*this)) {}

ListBase::~ListBase() = default;

QAbstractItemModel* ListBase::Model() {
    return model_.get();
}

ListBase::Look ListBase::LookOf(const Widget& widget) {
    return {widget.Shown(), widget.Enabled(), widget.Color(), widget.Opacity(), widget.Scale(), widget.Rotation()};
}

// Goes depth first, a widget before its children, and also through objects that are not widgets.
// The pointers are raw, so a row's widgets must live as long as its entry.
void ListBase::Save(engine::Object& object, std::vector<Saved>& into) {
    if (auto* widget = dynamic_cast<Widget*>(&object)) {
        Saved& saved = into.emplace_back(Saved{widget, LookOf(*widget), {}});
        // The properties that a kind of widget adds to the common ones.
        const QMetaObject& type = *widget->metaObject();
        for (int i = Widget::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i)
            if (const QMetaProperty property = type.property(i); property.isWritable())
                saved.own.emplace_back(property, property.read(widget));
    }
    for (engine::Object* child : object.Children())
        Save(*child, into);
}

std::vector<ListBase::Saved> ListBase::Read(const std::vector<Saved>& like) {
    std::vector<Saved> state;
    state.reserve(like.size());
    for (const Saved& saved : like) {
        Saved& now = state.emplace_back(Saved{saved.widget, LookOf(*saved.widget), {}});
        now.own.reserve(saved.own.size());
        for (const auto& [property, value] : saved.own)
            now.own.emplace_back(property, property.read(saved.widget));
    }
    return state;
}

void ListBase::Restore(const std::vector<Saved>& state) {
    for (const Saved& saved : state) {
        Widget& widget = *saved.widget;
        const Look& look = saved.look;
        widget.SetShown(look.shown);
        widget.SetEnabled(look.enabled);
        widget.SetColor(look.color);
        widget.SetOpacity(look.opacity);
        widget.SetScale(look.scale);
        widget.SetRotation(look.rotation);
        for (const auto& [property, value] : saved.own)
            property.write(saved.widget, value);
    }
}

void ListBase::Append(Group& newRow) {
    Entry entry{&newRow, {}};
    // Taken before the caller fills the row. Widgets added to the row later are not in the
    // snapshot, so reuse does not put them back.
    Save(newRow, entry.asMade);
    Insert(std::move(entry));
}

Group* ListBase::Reuse() {
    if (spares_.empty())
        return nullptr;
    Entry entry = std::move(spares_.front());
    spares_.pop_front();
    // Restored while still outside the model, so that a view made for the inserted row starts from
    // the state as made.
    Restore(entry.asMade);
    Insert(std::move(entry));
    return rows_.back().row;
}

Group* ListBase::Restart(int index, Before& before) {
    Group* row = RowAt(index);
    if (!row)
        return nullptr;
    const Entry& entry = rows_[size_t(index)];
    before.state = Read(entry.asMade);
    // blockSignals returns the earlier setting: a widget that was quiet already is not noted, so
    // Announce leaves it quiet.
    for (const Saved& saved : entry.asMade)
        if (!saved.widget->blockSignals(true))
            before.quietened.push_back(saved.widget);
    // Hidden and shown again, as a row taken out and reused would be, so that what ends on hiding ends here too.
    row->Hide();
    Restore(entry.asMade);
    return row;
}

void ListBase::Announce(int index, Before& before) {
    // Must come before the notices, since signals of a blocked object reach nobody.
    for (QObject* widget : before.quietened)
        widget->blockSignals(false);
    // The fill may have removed rows, so the entry is looked up again.
    if (!RowAt(index))
        return;
    const std::vector<Saved> after = Read(rows_[size_t(index)].asMade);
    // Read keeps the order of the snapshot, so equal positions mean the same widget and, within
    // it, the same property.
    for (size_t i = 0; i < after.size() && i < before.state.size(); ++i) {
        const Saved &now = after[i], &was = before.state[i];
        // Each notice is sent once, however many of its properties changed.
        std::vector<int> told;
        const auto tell = [&](const QMetaMethod& notice) {
            if (notice.isValid() && !std::ranges::count(told, notice.methodIndex())) {
                told.push_back(notice.methodIndex());
                notice.invoke(now.widget, Qt::DirectConnection);
            }
        };
        if (!(now.look == was.look))
            tell(QMetaMethod::fromSignal(&Widget::changed));
        for (size_t p = 0; p < now.own.size() && p < was.own.size(); ++p)
            if (now.own[p].second != was.own[p].second)
                tell(now.own[p].first.notifySignal());
    }
}

void ListBase::Insert(Entry entry) {
    // Size() is still the index of the new row here, as the row goes in between the two calls.
    model_->beginInsertRows({}, Size(), Size());
    rows_.push_back(std::move(entry));
    model_->endInsertRows();
    Q_EMIT changed();
}

void ListBase::RemoveRow(const Group& row) {
    // A row that is not in use, such as a spare, gives the index Size(), which Recycle ignores.
    RemoveAt(int(std::ranges::find(rows_, &row, &Entry::row) - rows_.begin()));
}

void ListBase::MoveToEnd(int index) {
    if (index < 0 || index >= Size() - 1)
        return;
    // Qt counts the destination as before the move, so the place past the last row is Size(). It
    // refuses to move the last row there, hence the check above.
    model_->beginMoveRows({}, index, index, {}, Size());
    Entry entry = std::move(rows_[size_t(index)]);
    rows_.erase(rows_.begin() + index);
    rows_.push_back(std::move(entry));
    model_->endMoveRows();
    Q_EMIT changed();
}

void ListBase::Recycle(int first, int end) {
    // Also covers a Truncate to more rows than there are. With five rows, Truncate(2) arrives as 2
    // and 5, and the model reports rows 2 to 4 as removed.
    if (first < 0 || first >= end || end > Size())
        return;
    model_->beginRemoveRows({}, first, end - 1);
    const size_t sparesBefore = spares_.size();
    std::move(rows_.begin() + first, rows_.begin() + end, std::back_inserter(spares_));
    rows_.erase(rows_.begin() + first, rows_.begin() + end);
    model_->endRemoveRows();
    // Hides just the rows moved in by this call, once the model has reported them gone.
    for (size_t i = sparesBefore; i < spares_.size(); ++i)
        spares_[i].row->Hide();
    Q_EMIT changed();
}

} // namespace ui
