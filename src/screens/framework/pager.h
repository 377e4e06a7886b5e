#pragma once

#include "engine/ui/widgets.h"

namespace Tessaryne {

/// Steps through a list that the server sends a page at a time, wrapping at both ends. Draw it with `UiPager`.
class Pager : public ui::Group {
public:
    /// `request` asks the server for a page, counted from 1.
    Pager(engine::Object* owner, QString name, std::function<void(int page)> request);

    int Page() const { return page_; }
    void SetPage(int page);
    void SetPageCount(int count);

    ui::Button last{this, "last", [this] { Turn(page_ < 2 ? count_ : page_ - 1); }};
    ui::Label text{this, "text"};
    ui::Button next{this, "next", [this] { Turn(page_ < count_ ? page_ + 1 : 1); }};

private:
    void Turn(int page);

    std::function<void(int)> request_;
    int page_ = 1, count_ = 1;
};

} // namespace Tessaryne
