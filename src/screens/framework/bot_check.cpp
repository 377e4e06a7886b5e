/*
 * Places the button at random when the check opens, and asks to leave the game on the sixth
 * background click since then.
 */
#include "screens/framework/bot_check.h"

#include "core/shell/my_math.h"
#include "requests/account.h"

namespace Tessaryne {

void BotCheck::OpenAntiBotScreen() {
    if (Shown())
        return;
    clicksOnBackground_ = 0;
    across.SetValue(MyMath::ChanceSuccess(50) ? -600 : 600);
    upward.SetValue(float(engine::Rnd().Integer(-200, 200)));
    Show();
}

void BotCheck::AntiBotBackgroundClicked() {
    if (++clicksOnBackground_ > 5)
        PacketHandling::ExitGame();
}

} // namespace Tessaryne
