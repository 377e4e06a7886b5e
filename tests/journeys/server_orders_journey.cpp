#include "rig/journey.h"

#include "catalogue/game_variables.h"
#include "core/messages/commands.h"
#include "engine/view/window.h"
#include "scene/space/planet.h"

#include <QQuickItem>

namespace Tessaryne {
namespace {

/// Fails on a text of the main view, its money bar or its quick select that is cut short: an ellipsis, or lines past
/// the most that it may show. Those screens lay out names, figures and captions that all fit at every size.
void ExpectNothingCut(Journey& journey, const QString& where) {
    int texts = 0;
    for (const char* name : {"MainView", "MoneyBar", "QuickSelectBar"}) {
        QQuickItem* layout = journey.window->LayoutOf(journey.Find<ui::Screen>(name));
        ASSERT_TRUE(layout) << name;
        // Along the items as drawn: a row made by a repeater belongs to the repeater, not to its place.
        QList<QQuickItem*> items{layout};
        while (!items.isEmpty()) {
            QQuickItem* text = items.takeLast();
            if (!text->isVisible())
                continue;
            items.append(text->childItems());
            const QString shown = text->property("text").toString();
            if (!text->inherits("QQuickText") || shown.isEmpty())
                continue;
            ++texts;
            EXPECT_FALSE(text->property("truncated").toBool() || text->property("cutting").toBool())
                << where.toStdString() << ": " << name << " cuts \"" << shown.toStdString() << "\"";
        }
    }
    EXPECT_GT(texts, 20) << where.toStdString();
}

TEST_F(Journey, StepsToAnAsteroidFieldAndReadsTheMassLeft) {
    LogIn();
    // The campaign's objective and the rescue's progress come unasked, as the story goes on.
    Server().Send(SendByteString{7, "Reach Proxima Centauri with the colony fleet before the Strith arrive."});
    Server().Send(SendByteByte{3, 42});
    for (int step = 0; step < 12 && GameVariables.planetSelected->primaryKey != 106; ++step)
        Click("MainView/nextPlanet");
    Settle();
    EXPECT_EQ(TextOf("MainView/planetNameText"), "Iron Asteroid");
    EXPECT_EQ(TextOf("MainView/grade1MassText"), "20500/30000");
    EXPECT_EQ(TextOf("MainView/gasMassText"), "4100/30000");
    EXPECT_EQ(TextOf("MainView/refugeesSavedText"), "Refugees Saved: 42000/100000");
    ExpectNothingCut(*this, "asteroid-field");
    Picture("asteroid-field");
    // A double tap opens its planet screen: its figures, and no slots to build on.
    Tap(*GameVariables.planetSelected, 2);
    EXPECT_TRUE(Find("PlanetScreen/planetStatsScreen").Visible());
    EXPECT_FALSE(Find("BuildingSlots").Visible());
    EXPECT_EQ(TextOf("PlanetScreen/title"), "Iron Asteroid");
    Picture("asteroid-planet-screen");
    Click("PlanetScreen/close");
    Resize({1024, 768});
    ExpectNothingCut(*this, "asteroid-field-1024");
    Picture("asteroid-field-1024");

    Click("MainView/nextPlanet");
    Settle();
    EXPECT_FALSE(Find("MainView/asteroidMassPanel").Visible());
}

} // namespace
} // namespace Tessaryne
