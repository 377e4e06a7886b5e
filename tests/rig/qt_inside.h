#pragma once

// What the journeys read or do inside Qt Quick beyond its public interface. It is kept in a file of its own, apart
// from the game's headers, whose names Qt's private headers would otherwise meet.

class QQuickItem;
class QQuickWindow;
class QString;
class QTextLayout;

namespace rig {

/// Hands on the finger's moves that the window gathered since it last drew a frame, as drawing one would.
void HandOnDelayedTouches(QQuickWindow& window);

/// The layout of a text item's last paragraph, and that paragraph's letters in `plain`; none for an item that is
/// not a text.
const QTextLayout* LastParagraphOf(QQuickItem* item, QString& plain);

} // namespace rig
