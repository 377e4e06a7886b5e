#pragma once

#include "engine/ui/screen.h"

namespace Tessaryne {

/// Eight pages on fleet battles: how a battle is laid out, then a ship and its ability on each page.
class BattleGuide : public ui::Screen {
public:
    BattleGuide();

    /// Opens on the first page. The server opens it too, before a battle.
    void OpenBattleGuide();
    /// Pages run from 1 to `maxPages`; any other number shows nothing new.
    void OpenBattleGuidePage(int pageNumber);
    void NextGuide();
    void LastGuide();
    void CloseGuide();
    void ActivateFullImageMode();
    void ActivateImageMode();

    quint8 maxPages = 8;
    quint8 currentPage = 1;

    ui::Panel fullImageMode{this, "fullImageMode"};
    ui::Panel imageTextMode{this, "imageTextMode"};
    ui::Label imageCompanionText{&imageTextMode, "imageCompanionText"};
    ui::Image topImage{&imageTextMode, "topImage"}, bottomImage{&imageTextMode, "bottomImage"};
    ui::Label topImageText{&imageTextMode, "topImageText"}, bottomImageText{&imageTextMode, "bottomImageText"};
    ui::Label pageText{this, "pageText"};
    ui::Button next{this, "next", [this] { NextGuide(); }};
    ui::Button last{this, "last", [this] { LastGuide(); }};
    ui::Button close{this, "close", [this] { CloseGuide(); }};
};

} // namespace Tessaryne
