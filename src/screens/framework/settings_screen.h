/*
 * Declares the settings screen, its rows and the dialog for long texts. The widgets call back into
 * the screen: the page choice rebuilds the rows, a row's control changes its own setting, and the
 * presets set many at once.
 */
#pragma once

#include "engine/ui/list.h"
#include "screens/framework/help_box.h"

namespace Tessaryne {

struct Setting;

/// A long text of assets/Texts in a dialog.
class ReadingScreen : public ui::Screen {
public:
    ReadingScreen() : Screen("ReadingScreen", ui::Layer::Dialog) {}
    void Open(const QString& heading, const QString& file);

    ui::Label title{this, "title"};
    ui::Label text{this, "text"};
    ui::Button close{this, "close", [this] { Hide(); }};
};

/// The settings of both scenes, with the ways out of the game.
class SettingsScreen : public ui::Screen {
public:
    /// Shows the one control that suits its setting.
    struct Row : ui::Group {
        // Can run again on a row already in use, as it is after a quality preset.
        void Fill(const Setting& of);
        // Takes each kind of value as a float: a toggle sends 0 or 1, a dropdown its index, a
        // slider its position.
        void Change(float value);

        // Points at the entry of Settings::All and owns nothing, so that entry must outlive the
        // row. Null until Fill has run.
        const Setting* setting = nullptr;
        ui::Label title{this, "title"};
        HelpButton help{this, "help"};
        ui::Toggle toggle{this, "toggle", [this](bool on) { Change(on); }};
        ui::Choice dropdown{this, "dropdown", {}, [this](int index) { Change(float(index)); }};
        ui::Slider slider{this, "slider", 0, 1, [this](float value) { Change(value); }};
    };

    SettingsScreen();

    void OpenSettings();
    void CloseSettings();

    ui::Button close{this, "close", [this] { CloseSettings(); }};
    // The order matters: ShowPage compares the index with Setting::Page, and the account page is
    // found by its place at the end.
    ui::Choice page{this, "page", {"Graphics", "Sound", "Interface", "Account"}, [this](int) { ShowPage(); }};
    ui::List<Row> rows{this, "rows"};

    ui::Panel presets{this, "presets"};
    ui::Button low{&presets, "low", [this] { SetQuality(0); }};
    ui::Button medium{&presets, "medium", [this] { SetQuality(1); }};
    ui::Button high{&presets, "high", [this] { SetQuality(2); }};

    ui::Panel account{this, "account"};
    ui::TextInput deleteInput{&account, "deleteInput"};
    ui::Button deleteAccount{&account, "deleteAccount", [this] { DeleteAccountClicked(); }};

    // One dialog serves both texts below, each opening replacing the heading and the content.
    ReadingScreen& reading = Add<ReadingScreen>();
    ui::Button changelog{this, "changelog", [this] { reading.Open("Changelog", "changelog.txt"); }};
    ui::Button thanks{this, "thanks", [this] { reading.Open("Thanks", "thanks.txt"); }};
    ui::Button logOut{this, "logOut", LogOut};
    ui::Button exit{this, "exit", ExitGame};

protected:
    void OnHidden() override;

private:
    static void LogOut();
    static void ExitGame();
    void ShowPage();
    void SetQuality(int quality);
    void DeleteAccountClicked();
};

} // namespace Tessaryne
