/*
 * Keeps the page label in step with the page and count; only Turn, behind the two buttons, also
 * sends a request.
 */
#include "screens/framework/pager.h"

namespace Tessaryne {

Pager::Pager(engine::Object* owner, QString name, std::function<void(int)> request)
    : Group(owner, std::move(name)), request_(std::move(request)) {
    SetPage(1);
}

void Pager::SetPage(int page) {
    page_ = page;
    text.SetText(QString("Page: %1/%2").arg(page_).arg(count_));
}

void Pager::SetPageCount(int count) {
    // A count of 0 still reads as "Page: 1/1".
    count_ = std::max(count, 1);
    SetPage(page_);
}

void Pager::Turn(int page) {
    SetPage(page);
    request_(page);
}

} // namespace Tessaryne
