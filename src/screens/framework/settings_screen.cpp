/*
 * Shows the settings a page at a time and passes changes on to Settings. ShowPage rebuilds the
 * rows for the chosen page, and each row picks its control by the type of the field behind the
 * setting. The same screen serves the game scene and the login scene, telling them apart by which
 * menu instance exists. What has to be saved or reset on leaving happens in OnHidden.
 */
#include "screens/framework/settings_screen.h"

#include "catalogue/game_variables.h"
#include "core/connection/main_menu.h"
#include "core/settings/settings.h"
#include "core/shell/game_logic.h"
#include "core/shell/scenes.h"
#include "engine/storage/assets.h"
#include "requests/account.h"
#include "scene/audio/button_audio.h"
#include "screens/framework/camera_rig.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

namespace Tessaryne {
namespace {
// Both the index of "Account" in the page choice and the number of pages before it, so
// first(accountPage) leaves Graphics, Sound and Interface.
constexpr int accountPage = 3;
}

void ReadingScreen::Open(const QString& heading, const QString& file) {
    title.SetText(heading);
    text.SetText(engine::assets::Text("Texts/" + file).trimmed());
    ScrollToTop();
    Show();
}

void SettingsScreen::Row::Fill(const Setting& of) {
    setting = &of;
    setObjectName(of.title);
    title.SetText(of.title);
    help.key = of.help;
    help.SetShown(of.help);
    toggle.SetShown(std::holds_alternative<bool ClientState::*>(of.field));
    toggle.SetOn(of.Value() != 0);
    dropdown.SetShown(std::holds_alternative<quint8 ClientState::*>(of.field));
    // The options are one string parted by bars, and the value is an index into them: with
    // "A|B|C", 2 picks C. The list must be set before the index.
    dropdown.SetOptions(QString(of.options).split('|'));
    dropdown.SetIndex(int(of.Value()));
    slider.SetShown(std::holds_alternative<float ClientState::*>(of.field));
    slider.SetValue(of.Value());
}

void SettingsScreen::Row::Change(float value) {
    Settings::Change(*setting, value);
    if (toggle.Shown())
        ButtonAudio::PlayToggleSound();
}

SettingsScreen::SettingsScreen() : Screen("SettingsScreen") {
    // Only a player who is logged in has an account to leave.
    logOut.SetShown(InGameScene());
    if (!InGameScene())
        page.SetOptions(page.Options().first(accountPage));
    // The page on view is the lit tab's from the first showing.
    ShowPage();
}

void SettingsScreen::OpenSettings() {
    if (Menu* menu = Menu::instance) {
        // While the camera is still gliding the request is dropped, not put off.
        if (!menu->camera.doneLerping)
            return;
        menu->AddPreviousScreenViewed(ScreenID::Settings);
        menu->CloseAllScreens();
        menu->MenuOpen(true, false, false, false);
    } else if (MainMenu::instance) {
        MainMenu::instance->mainMenuScreen.Hide();
    }
    ShowPage();
    Show();
}

void SettingsScreen::CloseSettings() {
    Hide();
    if (Menu::instance) {
        Menu::instance->MenuOpen(false, false, false, false);
        ButtonAudio::PlayCloseScreenSound();
    }
}

// This stands apart from CloseSettings so that the clean-up goes with the hiding itself and not
// with the close button. It also brings back the main menu that OpenSettings hid.
void SettingsScreen::OnHidden() {
    Settings::StoreVolumes();
    reading.Hide();
    // A "delete" typed earlier must not be waiting in the box at the next visit.
    deleteInput.SetText({});
    if (MainMenu::instance)
        MainMenu::instance->mainMenuScreen.Show();
}

void SettingsScreen::ShowPage() {
    rows.Clear();
    for (const Setting& setting : Settings::All())
        if (int(setting.page) == page.Index() && setting.Offered())
            rows.Add().Fill(setting);
    rows.ScrollToTop();
    rows.SetShown(!rows.Empty());
    presets.SetShown(page.Index() == int(Setting::Page::Graphics));
    account.SetShown(page.Index() == accountPage);
}

void SettingsScreen::SetQuality(int quality) {
    Settings::SetQuality(Settings::Quality(quality));
    // Refilling the rows in place shows the values that the preset changed and, unlike ShowPage,
    // keeps the scroll position.
    for (Row& row : rows.Rows())
        row.Fill(*row.setting);
}

void SettingsScreen::LogOut() {
    PacketHandling::SendLogoutPacket();
    LoadScene(StartUpScene);
}

void SettingsScreen::ExitGame() {
    // Nothing here hides the screen first, so the volumes are stored without relying on OnHidden.
    Settings::StoreVolumes();
    PacketHandling::ExitGame();
}

void SettingsScreen::DeleteAccountClicked() {
    if (!GameVariables.BeginAction())
        return;
    // Just these two spellings pass; "DELETE" or a trailing space brings up the error.
    if (deleteInput.Text() == "delete" || deleteInput.Text() == "Delete")
        PacketHandling::DeleteAccount();
    else
        GameLogic::SmallNotification("Error", "Please enter 'Delete' into the box before clicking Delete.", 5);
}

} // namespace Tessaryne
