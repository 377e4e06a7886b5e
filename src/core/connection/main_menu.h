#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// The login screen: logging in, registering and resetting a password. It outlives the login scene, so that its
/// loading overlay covers the game scene until the first solar system arrives.
class MainMenu : public ui::Screen {
public:
    MainMenu();
    static inline engine::Ref<MainMenu> instance;

    void LoginClicked();
    void RegisterClicked();
    void ResetPasswordClicked();
    /// Logs in with the account that was just registered, and remembers it.
    void RegistrationAccepted();
    /// Shows the announcement, the connection's state and any need for an update.
    void ShowServerInfo();
    void SetStatusDisconnected();

    /// Set while an attempt reconnects, and cleared every second.
    bool loginDelay = false;

    ui::Screen& loadingScreen;
    ui::Panel mainMenuScreen{this, "mainMenuScreen"};
    ui::Label announcementText{this, "announcementText"};
    ui::Label currentVersionText{this, "currentVersionText"};
    ui::Image connectionStatus{this, "connectionStatus", "Icons/Ui/signal"};
    ui::Label connectionStatusText{this, "connectionStatusText"};
    ui::Choice form{&mainMenuScreen, "form", {"Log In", "Register", "Reset Password"}, [this](int) { ShowForm(); }};
    ui::Label newText{&mainMenuScreen, "newText", "New here? Choose Register to found your corporation."};
    ui::Button settings{&mainMenuScreen, "settings", OpenSettings};
    ui::Button exit{&mainMenuScreen, "exit", [this] { ExitGame(); }};

    ui::Panel loginForm{&mainMenuScreen, "loginForm"};
    ui::TextInput usernameInput{&loginForm, "usernameInput"};
    ui::TextInput passwordInput{&loginForm, "passwordInput"};
    ui::Button storeUsername{&loginForm, "storeUsername", [this] { StoreUsername(); }};
    ui::Button storePassword{&loginForm, "storePassword", [this] { StorePassword(); }};
    ui::Button showPassword{&loginForm, "showPassword", [this] { ShowPassword(); }};
    ui::Button login{&loginForm, "login", [this] { LoginClicked(); }};

    ui::Panel registerForm{&mainMenuScreen, "registerForm"};
    ui::TextInput desiredUsernameInput{&registerForm, "desiredUsernameInput"};
    ui::TextInput desiredPasswordInput{&registerForm, "desiredPasswordInput"};
    ui::TextInput desiredCorpNameInput{&registerForm, "desiredCorpNameInput"};
    ui::TextInput desiredStarNameInput{&registerForm, "desiredStarNameInput"};
    ui::TextInput emailInput{&registerForm, "emailInput"};
    ui::Button generateCorpName{&registerForm, "generateCorpName", [this] { GenerateCorporationName(); }};
    ui::Button generateStarName{&registerForm, "generateStarName", [this] { GenerateStarName(); }};
    ui::Button corpNameHelp{&registerForm, "corpNameHelp", [this] { ShowHelp("CorpNameHelp"); }};
    ui::Button starNameHelp{&registerForm, "starNameHelp", [this] { ShowHelp("StarNameHelp"); }};
    ui::Button planetNameHelp{&registerForm, "planetNameHelp", [this] { ShowHelp("PlanetNameHelp"); }};
    ui::Button emailHelp{&registerForm, "emailHelp", [this] { ShowHelp("EmailHelp"); }};
    ui::Button createAccount{&registerForm, "createAccount", [this] { RegisterClicked(); }};

    ui::Panel resetForm{&mainMenuScreen, "resetForm"};
    ui::TextInput resetUsernameInput{&resetForm, "resetUsernameInput"};
    ui::TextInput resetEmailInput{&resetForm, "resetEmailInput"};
    ui::TextInput resetNewPasswordInput{&resetForm, "resetNewPasswordInput"};
    ui::Button resetPassword{&resetForm, "resetPassword", [this] { ResetPasswordClicked(); }};

    // Three unmarked corners. Tapped in order within five seconds, they switch between the live and the test server.
    ui::Button secretFirst{this, "secretFirst", [this] { StartCode(); }};
    ui::Button secretSecond{this, "secretSecond", [this] { codeTaps_ = codeTaps_ ? 2 : 0; }};
    ui::Button secretThird{this, "secretThird", [this] { FinishCode(); }};

protected:
    void OnStart() override;

private:
    static void OpenSettings();
    void ShowForm();
    void ShowHelp(const QString& topic);
    void GenerateCorporationName();
    void GenerateStarName();
    void ExitGame();

    void LoadRememberedLogin();
    void StoreUsername();
    void StorePassword();
    void ShowPassword();

    QString connectingToIPAddress() const;
    void TryReconnect();
    void TimedOut();
    engine::Routine Attempt(int seconds, std::function<void()> send, std::function<void()> giveUp);
    void SendLogin();
    void SendRegistration();
    QString RegistrationProblem() const;
    void StartCode();
    void FinishCode();

    engine::RoutineHandle reconnectCoroutine_;
    int recoveryAttempts_ = 0;
    int codeTaps_ = 0;
    bool registrationSent_ = false;
};

} // namespace Tessaryne
