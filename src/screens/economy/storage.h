#pragma once

#include "core/messages/storage.h"
#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

class MenuText;

/// Everything that the corporation has in stock, in three tabs.
class StorageScreen : public ui::Screen {
public:
    struct Row : ui::Group {
        ui::Button open{this, "open", nullptr};
        ui::Image icon{this, "icon"};
        ui::Label name{this, "name"};
        ui::Label amount{this, "amount"};
    };

    explicit StorageScreen(MenuText& menuText);

    /// Closing returns to the main view, or else to the corporation hub.
    void OpenResourcesScreen(bool returnsToMainScreen);
    void CloseResourcesScreen();

    void ShowSpace(const StorageSpacePacket& data);
    void ShowAmount(quint8 resourceID, float count);
    /// Rewrites every row from the corporation's record.
    void UpdateMaterialText();

    ui::Label storageLimitText{this, "storageLimitText"};
    ui::Image storageBar{this, "storageBar"};
    ui::Image creditsIcon{this, "creditsIcon"};
    ui::Label creditsText{this, "creditsText"};
    ui::Choice tabs{this, "tabs", {"Materials", "Consumables", "Miscellaneous"}, [this](int) { ShowTab(); }};
    ui::List<Row> industryStorage{this, "industryStorage"}, citizenStorage{this, "citizenStorage"},
        miscStorage{this, "miscStorage"};
    ui::Button limits{this, "limits", [] { OpenLimits(); }};
    ui::Button close{this, "close", [this] { CloseResourcesScreen(); }};

protected:
    void OnShown() override { UpdateMaterialText(); }

private:
    static void OpenLimits();
    void AddRow(ui::List<Row>& list, quint8 resourceID);
    void ShowTab();

    std::map<quint8, Row*> rows_;
    bool storageReturnsToMainScreen_ = true;
};

} // namespace Tessaryne
