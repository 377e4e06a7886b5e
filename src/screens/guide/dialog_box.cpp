#include "screens/guide/dialog_box.h"

#include "engine/storage/assets.h"
#include "requests/guide.h"
#include "screens/framework/menu.h"
#include "screens/progression/missions_screen.h"
#include "screens/social/chat.h"

namespace Tessaryne {
namespace {

struct Line {
    QString speaker, text;
};

/// Every line of the campaign by its id. A section's first line names the speaker, or is "-" for narration.
const QHash<qint16, Line>& Lines() {
    static const QHash<qint16, Line> lines = [] {
        QHash<qint16, Line> table;
        const auto sections = engine::assets::Sections("Texts/dialogue.txt");
        for (auto section = sections.begin(); section != sections.end(); ++section) {
            const QString speaker = section->section('\n', 0, 0).trimmed();
            table.insert(qint16(section.key().toInt()),
                         {speaker == "-" ? QString() : speaker, section->section('\n', 1).trimmed()});
        }
        return table;
    }();
    return lines;
}

/// The parts of the story: the first and last ids, and the step that the server records at the end of each.
struct Part {
    qint16 first, last;
};
constexpr Part reportedParts[] = {{3, 17}, {20, 46}, {50, 65}, {66, 110}, {120, 148}};

bool IsOpening(qint16 id) {
    return id == 3 || id == 20 || id == 50 || id == 66 || id == 120;
}

} // namespace

DialogBox::DialogBox() : Screen("DialogBox", ui::Layer::Dialog) {}

void DialogBox::PlayDialogBox(qint16 id) {
    Menu::instance->chat.HideChat();
    currentDialogID = id;
    if (const auto line = Lines().find(id); line != Lines().end()) {
        Show();
        speakerNameText.SetText(line->speaker);
        dialogText.SetText(line->text);
        nextButton.SetText(id == 1 ? "Okay" : "Next");
        currentDialogID = qint16(id + 1);
        if (id == 1 || id == 16) {
            campaignButton.Show();
            skipButton.Hide();
        } else if (IsOpening(id)) {
            campaignButton.Hide();
            skipButton.Show();
        }
        // The last line of a chapter tells of its reward, and the chapter counts as done from there.
        if (id == 16 || id == 64 || id == 147)
            PacketHandling::SendNewCampaignID(qint16(id + 1));
        return;
    }
    if (id == 2 || id == 17) {
        Hide();
    } else if (id == 46 || id == 65 || id == 110 || id == 148) {
        Hide();
        PacketHandling::SendNewCampaignID(id);
    }
}

void DialogBox::NextClicked() {
    if (currentDialogID != 0)
        PlayDialogBox(currentDialogID);
}

void DialogBox::SkipClicked() {
    Hide();
    for (const Part& part : reportedParts)
        if (currentDialogID >= part.first && currentDialogID <= part.last)
            return PacketHandling::SendNewCampaignID(part.last);
}

void DialogBox::OpenCampaign() {
    Hide();
    Menu::instance->missions.OpenCampaignScreen();
}

} // namespace Tessaryne
