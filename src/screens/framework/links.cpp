/*
 * Puts a button for each of the game's web pages in a list and opens the page behind it. The
 * LinksScreen constructor fills the list from a local table. Each action reads its address from
 * config when it runs, not when the table is built, and hands it to OpenLink, which either
 * explains a refusal or starts the browser.
 */
#include "screens/framework/links.h"

#include "core/settings/configuration.h"
#include "core/shell/game_logic.h"
#include "engine/core/world.h"

namespace Tessaryne {

void OpenLink(const QString& address, const QString& notice) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty())
        return GameLogic::SmallNotification("Sorry", "No address is configured for this link.", 5);
    // A bare host name with no scheme parses as a relative path, so its host is empty and it stops
    // here. The comparison can use lower case alone because QUrl lowers the scheme.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return GameLogic::SmallNotification("Error", "The address configured for this link is not a web address.", 5);
    GameLogic::SmallNotification("Opening URL", notice, 5);
    engine::Device().openUrl(url);
}

LinksScreen::LinksScreen() : Screen("LinksScreen", ui::Layer::Dialog) {
    constexpr MenuEntry entries[] = {
        {"Discord", "link",
         [](Menu&) { OpenLink(config.linkChat, "Attempting to open the Discord channel invite in your browser."); }},
        {"Facebook", "link",
         [](Menu&) { OpenLink(config.linkSocial, "Attempting to open the Facebook Page in your browser."); }},
        {"Website", "link",
         [](Menu&) { OpenLink(config.linkWebsite, "Attempting to open the Tessaryne webpage in your browser."); }},
        {"Wiki", "link",
         [](Menu&) { OpenLink(config.linkWiki, "Attempting to open the Tessaryne Wiki in your browser."); }},
        {"Privacy Policy", "link",
         [](Menu&) { OpenLink(config.linkPrivacy, "Attempting to open the Privacy Policy webpage in your browser."); }},
        {"Terms of Service", "link",
         [](Menu&) { OpenLink(config.linkTerms, "Attempting to open the Terms of Service webpage in your browser."); }},
    };
    for (const MenuEntry& entry : entries)
        links.Add().Fill(entry);
}

} // namespace Tessaryne
