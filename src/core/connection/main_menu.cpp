/*
 * Runs the login screen, from connecting to the server to sending a login, a registration or a
 * password reset. A click on login or register goes through Attempt, which reconnects if needed
 * and then calls the sending method or a give-up function. PresistantManager holds the connection
 * and what the server has announced, so it must exist before anything here connects or sends. An
 * accepted registration fills in the login form and goes on as an ordinary login.
 */
#include "core/connection/main_menu.h"

#include "catalogue/names.h"
#include "catalogue/text.h"
#include "core/connection/loading_screen.h"
#include "core/connection/presistant_manager.h"
#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "core/shell/word_filter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "requests/account.h"
#include "requests/send.h"
#include "scene/audio/button_audio.h"
#include "screens/framework/help_box.h"
#include "screens/framework/menu.h"
#include "screens/framework/settings_screen.h"

namespace Tessaryne {
namespace {

using engine::Device;
using engine::Prefs;

// The shortest length is asked of registrations only. A login is checked for empty and for
// overlong entries.
constexpr int shortestEntry = 3, longestEntry = 20, longestEmail = 40, mostRecoveryAttempts = 3;
// The password key names an entry both in the plain preferences, where it is just read and
// deleted, and in the protected storage.
const QString usernameKey = "StoredUsername", passwordKey = "StoredPassword", showPasswordKey = "ShowPassword";
// Has no closing punctuation, because each caller adds its own ending.
const QString unableToConnect = "Unable to connect! If your internet is working the server may be down for "
                                "maintenance, or you could be missing an update";

QString Store() {
    return Device().android ? "Google Play" : "Steam";
}

QString Website() {
    return config.linkWebsite.isEmpty() ? "the game's web site" : config.linkWebsite;
}

// Returns nothing, so that a method can report a problem and leave in one statement, as in "return
// Error(...)".
void Error(const QString& text, float seconds) {
    GameLogic::SmallNotification("Error", text, seconds);
    ButtonAudio::PlayErrorSound();
}

// Needs PresistantManager::instance, which OnStart sees to before its first connection.
NetworkClient& Connection() {
    return PresistantManager::instance->networkManager;
}

} // namespace

// A new menu removes the one before it, so that instance refers to the latest.
MainMenu::MainMenu() : Screen("MainMenu", ui::Layer::Main), loadingScreen(Add<LoadingScreen>()) {
    if (instance)
        instance->Remove();
    instance = this;

    currentVersionText.SetText(config.version);
    desiredPasswordInput.SetMasked(true);
    resetNewPasswordInput.SetMasked(true);
    for (ui::TextInput* input :
         {&desiredUsernameInput, &desiredPasswordInput, &desiredCorpNameInput, &desiredStarNameInput, &emailInput})
        input->onSubmit = [this] { RegisterClicked(); };
    for (ui::TextInput* input : {&resetUsernameInput, &resetEmailInput, &resetNewPasswordInput})
        input->onSubmit = [this] { ResetPasswordClicked(); };
    newText.Hide();
    ShowForm();
    Show();
}

// A manager that is already there is reused and its state shown. Otherwise one is added first,
// because TryReconnect reaches the connection through it.
void MainMenu::OnStart() {
    LoadRememberedLogin();
    if (PresistantManager::instance)
        return ShowServerInfo();
    engine::World::Current().Kept().Add<PresistantManager>();
    TryReconnect();
}

void MainMenu::OpenSettings() {
    MenuShell::instance->settingsScreen.OpenSettings();
}

void MainMenu::ShowForm() {
    // Both arrays follow the order of the options in form: Log In, Register, Reset Password. A new
    // option needs an entry in each, since its index is used directly.
    const std::array panels{&loginForm, &registerForm, &resetForm};
    const std::array firstInputs{&usernameInput, &desiredUsernameInput, &resetUsernameInput};
    for (int i = 0; i < std::ssize(panels); ++i)
        panels[i]->SetShown(i == form.Index());
    firstInputs[form.Index()]->Focus();
}

void MainMenu::ShowHelp(const QString& topic) {
    // Read once, on the first request for help, and kept for later ones.
    static const auto texts = engine::assets::Sections("Texts/login_help.txt");
    MenuShell::instance->helpBox.HelpBox(texts.value(topic));
}

void MainMenu::GenerateCorporationName() {
    desiredCorpNameInput.SetText(NameGenerator::GenerateCorpName());
}

void MainMenu::GenerateStarName() {
    desiredStarNameInput.SetText(NameGenerator::GenerateStellarName());
}

// Stops the pending time-out first, so that it cannot report a failed connection during the exit.
void MainMenu::ExitGame() {
    reconnectCoroutine_.Stop();
    PacketHandling::ExitGame();
}

void MainMenu::LoadRememberedLogin() {
    showPassword.SetSelected(Prefs().Flag(showPasswordKey, false));
    passwordInput.SetMasked(!showPassword.Selected());
    usernameInput.SetText(Prefs().Text(usernameKey));

    // An older version kept the password among the plain preferences. It leaves them at once, whatever the
    // protected storage answers and however late: moved there if it takes it, otherwise forgotten.
    std::optional<QString> plain;
    if (Prefs().Has(passwordKey)) {
        plain = Prefs().Text(passwordKey);
        Prefs().Delete(passwordKey);
    }
    // Holds a reference that can turn empty, since the menu may be gone when the answer comes, and
    // its own copy of the old password. Moving that password does not depend on the menu. If the
    // protected storage already has one, that one wins and the plain copy is dropped.
    const auto remembered = [self = engine::Ref<MainMenu>(this), plain](std::optional<QString> password) {
        if (!password && plain) {
            password = plain;
            Device().credentials->Write(passwordKey, *plain, [](bool) {});
        }
        // The answer may come after the player has begun to type.
        if (self && password && self->passwordInput.Text().isEmpty())
            self->passwordInput.SetText(*password);
    };
    Device().credentials->Read(passwordKey, remembered);
}

void MainMenu::StoreUsername() {
    Prefs().SetText(usernameKey, usernameInput.Text());
    GameLogic::SmallNotification("Saved", "Username stored.", 3);
}

// The answer may come later, and the callback uses nothing of the menu, so it need not check
// whether the menu still exists.
void MainMenu::StorePassword() {
    Device().credentials->Write(passwordKey, passwordInput.Text(), [](bool stored) {
        if (stored)
            GameLogic::SmallNotification("Saved", "Password stored.", 3);
        else
            Error("The password could not be stored: this device's protected storage is not available.", 5);
    });
}

// The button's selected state is the setting itself: the masking follows it, and the preference
// lets LoadRememberedLogin restore it.
void MainMenu::ShowPassword() {
    showPassword.SetSelected(!showPassword.Selected());
    passwordInput.SetMasked(!showPassword.Selected());
    Prefs().SetFlag(showPasswordKey, showPassword.Selected());
}

// Read afresh at each connection, so a switch of server takes effect with the next TryReconnect.
QString MainMenu::connectingToIPAddress() const {
    return config.useTestServer ? config.testServer : config.server;
}

void MainMenu::TryReconnect() {
    engine::Log("Attempting to connect...");
    if (const auto address = Address::Parse(connectingToIPAddress(), quint16(config.port))) {
        Connection().Connect(*address);
    } else {
        // An address that cannot be parsed also ends the present connection, so the client does
        // not stay on a server other than the configured one.
        Connection().Disconnect();
        SetStatusDisconnected();
        connectionStatusText.SetText("No server is configured.");
    }
    // Stopping the previous timer keeps a single time-out pending. Otherwise an earlier attempt's
    // timer could report failure while a newer attempt is still under way.
    reconnectCoroutine_.Stop();
    reconnectCoroutine_ = After(Wait::tenSeconds, [this] { TimedOut(); });
}

void MainMenu::TimedOut() {
    // Success is judged by the server's login information having arrived, not by the connection
    // being open.
    if (PresistantManager::instance->loginScreenInfoRecieved)
        return;
    SetStatusDisconnected();
    Error(unableToConnect + (Device().android ? " from Google Play." : "?"), 5);
}

void MainMenu::ShowServerInfo() {
    const PresistantManager& manager = *PresistantManager::instance;
    if (manager.loginScreenInfoRecieved)
        announcementText.SetText(manager.loginScreenInfoRecieved->announcement);
    // Without a needed update this writes an empty text, which also clears an earlier message such
    // as "No server is configured."
    connectionStatusText.SetText(
        manager.clientUpdateNeeded ? "Update Required! Please check " + Store() + " for the latest update!" : "");
    connectionStatus.SetColor(Connection().Connected() ? CustomColors::greenConnectionColor
                                                       : CustomColors::redConnectionColor);
}

void MainMenu::SetStatusDisconnected() {
    connectionStatus.SetColor(CustomColors::redConnectionColor);
    // No answer can come now, and a registration has no time-out to lift the overlay.
    loadingScreen.Hide();
}

// The two functions are taken by value, so that they live on in the routine while it waits. With a
// connection open, send runs at once. Otherwise the connection is checked once a second: with 15
// seconds and a connection after 2.4, the check at 3 finds it and sends. If the seconds run out,
// the last check chooses giveUp.
engine::Routine MainMenu::Attempt(int seconds, std::function<void()> send, std::function<void()> giveUp) {
    if (!Connection().Connected()) {
        // Makes further clicks on login and register start no second attempt.
        loginDelay = true;
        TryReconnect();
        for (; seconds > 0 && !Connection().Connected(); --seconds)
            co_await Wait::oneSecond;
    }
    (Connection().Connected() ? send : giveUp)();
}

void MainMenu::LoginClicked() {
    if (loginDelay)
        return;
    ButtonAudio::PlayLoginSound();
    // Checked before connecting, so a client that needs an update sends no login.
    if (PresistantManager::instance->clientUpdateNeeded) {
        const char* advice = Device().android ? "Please update the game via Google Play!"
                                              : "A newer version should be available on Steam.";
        return GameLogic::SmallNotification("Update Released!", advice, 5);
    }
    const auto giveUp = [this] {
        SetStatusDisconnected();
        Error(unableToConnect + " from " + Store() + ".", 5);
    };
    Run(Attempt(
        15, [this] { SendLogin(); }, giveUp));
}

// Reads the fields when called, after any wait for the connection, so what the player typed
// meanwhile counts. The checks come before the overlay is shown, because their early returns would
// leave it covering the form.
void MainMenu::SendLogin() {
    const QString username = usernameInput.Text(), password = passwordInput.Text();
    if (username.isEmpty())
        return Error("Please enter your Username and Password or tap register to create an account.", 5);
    if (password.isEmpty())
        return Error("Please enter your Password!", 5);
    if (username.size() > longestEntry || password.size() > longestEntry)
        return Error("Username and Password should be between 1 and 20 characters.", 5);
    if (!PacketHandling::CanSendMessage())
        return Error("Not connected to the server.", 5);
    loadingScreen.Show();
    PacketHandling::Login(username, password);
    // Login has a time-out of its own, started once the request is sent. Registration has none.
    PresistantManager::instance->StartLoginTimeout();
}

// Gives the first problem found, or an empty string if there is none. Missing entries are named
// first, then forbidden words, then lengths: a star called "Xi" passes the first two steps and
// fails the last, as 2 is less than 3.
QString MainMenu::RegistrationProblem() const {
    if (PresistantManager::instance->clientUpdateNeeded)
        return Device().android ? "Version mismatch.\nPlease update via Google Play!"
                                : "Version mismatch.\nPlease download the new PC build from " + Website() + "!";
    const std::pair<QString, const char*> entries[] = {
        {desiredUsernameInput.Text(), "Please enter a Username and Password."},
        {desiredPasswordInput.Text(), "Please enter a Password!"},
        {desiredCorpNameInput.Text(), "Please enter a name for your Corporation!"},
        {desiredStarNameInput.Text(), "Please enter a name for the Star in your first system!"},
    };
    for (const auto& [entry, whenEmpty] : entries)
        if (entry.isEmpty())
            return whenEmpty;
    if (!WordFilter::SafeName(desiredCorpNameInput.Text()))
        return "Corporation name contains a word or symbol that isn't allowed...";
    if (!WordFilter::SafeName(desiredStarNameInput.Text()))
        return "Star name contains a word or symbol that isn't allowed...";
    for (const auto& [entry, whenEmpty] : entries)
        if (entry.size() < shortestEntry || entry.size() > longestEntry)
            return "Entries must be between 3 and 20 characters in length.";
    // The e-mail may be left empty; just its length is limited.
    return emailInput.Text().size() > longestEmail ? "Email cannot be over 40 characters in length." : "";
}

void MainMenu::RegisterClicked() {
    ButtonAudio::PlayRegisterSound();
    // Comes before the look at loginDelay, so a mistake in the form is reported even while an
    // attempt is running.
    if (const QString problem = RegistrationProblem(); !problem.isEmpty())
        return Error(problem, 3);
    const auto giveUp = [] { Error(unableToConnect + " from " + (Device().android ? "Google Play." : Website()), 5); };
    if (!loginDelay)
        Run(Attempt(
            10, [this] { SendRegistration(); }, giveUp));
}

void MainMenu::SendRegistration() {
    if (!PacketHandling::CanSendMessage())
        return Error("Not connected to the server.", 5);
    loadingScreen.Show();
    // Lets RegistrationAccepted tell that this menu sent a registration.
    registrationSent_ = true;
    PacketHandling::Register(desiredUsernameInput.Text(), desiredPasswordInput.Text(), desiredCorpNameInput.Text(),
                             desiredStarNameInput.Text(), emailInput.Text());
}

void MainMenu::RegistrationAccepted() {
    // Takes the flag and clears it in one step, so a repeated acceptance does not log in twice,
    // and one without a registration from this menu does nothing.
    if (!std::exchange(registrationSent_, false))
        return;
    // SendLogin reads the login form, so the new account has to be copied there before
    // LoginClicked.
    usernameInput.SetText(desiredUsernameInput.Text());
    passwordInput.SetText(desiredPasswordInput.Text());
    Prefs().SetText(usernameKey, usernameInput.Text());
    Device().credentials->Write(passwordKey, passwordInput.Text(), [](bool) {});
    // Still set if the registration had to reconnect, in which case LoginClicked would return
    // without logging in.
    loginDelay = false;
    LoginClicked();
}

void MainMenu::ResetPasswordClicked() {
    ButtonAudio::PlaySubmitSound();
    const auto acceptable = [](const ui::TextInput& input) {
        return !input.Text().isEmpty() && WordFilter::SafeName(input.Text());
    };
    if (recoveryAttempts_ >= mostRecoveryAttempts)
        return GameLogic::SmallNotification(
            "Too many attempts!",
            "To hinder account brute forcing you can only attempt a password reset 3 times per game instance!", 3);
    if (!acceptable(resetUsernameInput))
        return Error("Invalid Username string entered!", 3);
    if (resetEmailInput.Text().isEmpty())
        return Error("Invalid E-mail string entered!", 3);
    if (!acceptable(resetNewPasswordInput))
        return Error("Invalid New Password string entered!", 3);
    // Counted after the checks, so an invalid entry uses up no attempt. After three requests the
    // test at the top refuses the fourth.
    ++recoveryAttempts_;
    PacketHandling::ResetPassword(resetUsernameInput.Text(), resetEmailInput.Text().toLower(),
                                  resetNewPasswordInput.Text());
}

void MainMenu::StartCode() {
    // Does not lower a count of 2, so tapping the first corner again keeps the progress made.
    codeTaps_ = std::max(codeTaps_, 1);
    After(Wait::fiveSeconds, [this] { codeTaps_ = 0; });
}

void MainMenu::FinishCode() {
    // The count is 2 only when the second corner was tapped after the first, since the second
    // leaves a count of 0 as it is.
    if (codeTaps_ < 2)
        return;
    config.useTestServer = !config.useTestServer;
    // The need for an update was found with the previous server. Left set, it would go on blocking
    // login and registration on the new one.
    PresistantManager::instance->clientUpdateNeeded = false;
    const QString heading = config.useTestServer ? "Now using the IP Address of the test server:\n"
                                                 : "Now using the IP Address of the live server:\n";
    GameLogic::SmallNotification("Secret Code Entered", heading + connectingToIPAddress(), 3);
    // Has to follow the switch above, because the address is chosen from useTestServer.
    TryReconnect();
}

} // namespace Tessaryne
