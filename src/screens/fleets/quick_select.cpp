/*
 * Keeps a short list of fleets on the main view, each of which can be selected or viewed. Fill
 * rebuilds the rows from the server's list, and MarkSelected only recolours the rows that are
 * there. Whether the bar or its tab shows is kept in the preferences across sessions.
 */
#include "screens/fleets/quick_select.h"

#include "catalogue/custom_colors.h"
#include "catalogue/text.h"
#include "core/messages/fleets.h"
#include "engine/storage/preferences.h"
#include "requests/fleets.h"
#include "screens/fleets/fleet_screen.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

constexpr int barLength = 6;
const QString enabledKey = "QuickSelectEnabled";

} // namespace

// The selected row loses its select button, so it cannot be chosen twice; SetFleetUnselected has
// to undo both changes.
void QuickSelectFleet::SetFleetSelected() {
    fleetNameText.SetColor(CustomColors::repairGreenColor);
    selectButton.Hide();
}

void QuickSelectFleet::SetFleetUnselected() {
    fleetNameText.SetColor(Qt::white);
    selectButton.Show();
}

void QuickSelectFleet::SelectClicked() const {
    // The row changes when the server confirms the choice.
    PacketHandling::SelectFleet(primaryKey);
}

void QuickSelectFleet::ViewClicked() const {
    Menu& menu = *Menu::instance;
    if (menu.camera.doneLerping)
        menu.fleetScreen.ViewFleet(primaryKey, true);
}

// Without a stored preference the bar starts open. The screen itself is shown either way, because
// it also holds the tab that brings the bar back.
QuickSelectBar::QuickSelectBar() : Screen("QuickSelectBar", ui::Layer::Main) {
    quickSelectEnabled = engine::Prefs().Flag(enabledKey, true);
    QuickSelectCanBeOpen();
    Show();
}

void QuickSelectBar::OpenQuickSelect() {
    quickSelectEnabled = true;
    QuickSelectCanBeOpen();
    engine::Prefs().SetFlag(enabledKey, true);
}

void QuickSelectBar::CloseQuickSelect() {
    quickSelectEnabled = false;
    QuickSelectCanBeOpen();
    engine::Prefs().SetFlag(enabledKey, false);
}

// Exactly one of the two shows, so callers set quickSelectEnabled first and then call this.
void QuickSelectBar::QuickSelectCanBeOpen() {
    bar.SetShown(quickSelectEnabled);
    quickSelectFleetEnableTab.SetShown(!quickSelectEnabled);
}

void QuickSelectBar::Fill(const QuickSelectFleetsList& data) {
    quickSelectList.Clear();
    // Takes the first six fleets at most: a list of eight gives six rows, one of two gives two,
    // and an empty one leaves the bar without rows.
    for (size_t i = 0; i < std::min(data.fleets.size(), size_t(barLength)); ++i) {
        const QuickSelectEntry& fleet = data.fleets[i];
        QuickSelectFleet& row = quickSelectList.Add();
        row.primaryKey = fleet.primaryKey;
        row.fleetNameText.SetText(literal(fleet.fleetName));
        if (fleet.fleetSelected)
            row.SetFleetSelected();
        else
            row.SetFleetUnselected();
    }
}

// Each row is reset before it is compared, so an ID that is not in the bar leaves no row marked.
void QuickSelectBar::MarkSelected(qint32 fleetID) {
    for (QuickSelectFleet& row : quickSelectList.Rows()) {
        row.SetFleetUnselected();
        if (row.primaryKey == fleetID)
            row.SetFleetSelected();
    }
}

} // namespace Tessaryne
