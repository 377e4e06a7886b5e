#pragma once

#include "engine/ui/list.h"
#include "engine/ui/pin.h"
#include "engine/ui/screen.h"

#include <QRectF>

#include <vector>

namespace Tessaryne {

class GalaxyMap;
struct Star;

/// The names under the stars of a map. Only those in sight have a row, and a name shows only where it stands clear of
/// the top strip, of everything that stands over the map and of the other names, since half a name beside a panel or
/// two names run together read as litter.
class StarNames : public ui::Screen {
public:
    struct Name : ui::Group {
        const Star* star = nullptr;
        ui::Pin pin{this, "pin"};
        ui::Label text{this, "text"};
    };

    StarNames() : Screen("StarNames", ui::Layer::Pins) { Show(); }

    void Follow(GalaxyMap* map);

    ui::List<Name> names{this, "names"};
    /// Where names may show, under the top strip, and what stands over the map there: panels, dialogs and controls.
    ui::Area field{this, "field"};
    ui::Areas covers{this, "covers"};

protected:
    void OnPoll() override;

private:
    void Label(Name& name) const;
    /// Shows a name only where it lies wholly in the field, clear of every cover and of the names already `shown`,
    /// which it joins.
    void Clear(Name& name, std::vector<QRectF>& shown) const;

    engine::Ref<GalaxyMap> map_;
    /// The map's drawing that the rows show. Until it is drawn again, only rows that come into sight are labelled.
    std::optional<unsigned> drawing_;
};

} // namespace Tessaryne
