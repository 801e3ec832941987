#pragma once

#include <QPainter>
#include <QRectF>

// Card faces, drawn as vectors so the same art serves the 71 x 100 card pictures and the icon.
namespace card_art {

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 100;
inline constexpr int WildValue = 7;

// Draws the face of the card `value` (1 to 6, or 7 for the wild card) filling `card`.
// What lies outside the card's rounded outline is left untouched.
void drawCard(QPainter& painter, const QRectF& card, int value);

} // namespace card_art
