#pragma once

#include "engine/ui/list.h"

namespace Tessaryne {

struct TextLine : ui::Group {
    ui::Label text{this, "text"};
};

/// A short run of labels. Draw it with `UiLines`.
class TextLines : public ui::List<TextLine> {
public:
    using List::List;

    /// Rewrites the lines in place, so that only those that differ are drawn again.
    void SetLines(const QStringList& lines) {
        Truncate(int(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            TextLine* line = At(i);
            (line ? *line : Add()).text.SetText(lines[i]);
        }
    }
};

} // namespace Tessaryne
