#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Tells the story campaign, one line at a time. The server opens each part of the story by its first line's id;
/// the lines and their order are the client's own, in assets/Texts/dialogue.txt.
class DialogBox : public ui::Screen {
public:
    DialogBox();

    /// Shows a line, closes the box at the end of a part, and reports the end of a part to the server.
    void PlayDialogBox(qint16 dialogBoxID);
    void NextClicked();
    /// Ends the part now showing, as if it had been read to the end.
    void SkipClicked();

    /// The id that Next plays: the id after the line shown.
    qint16 currentDialogID = 0;

    ui::Label speakerNameText{this, "speakerNameText"};
    ui::Label dialogText{this, "dialogText"};
    ui::Button nextButton{this, "nextButton", [this] { NextClicked(); }};
    ui::Button campaignButton{this, "campaignButton", [this] { OpenCampaign(); }};
    ui::Button skipButton{this, "skipButton", [this] { SkipClicked(); }};

private:
    void OpenCampaign();
};

} // namespace Tessaryne
