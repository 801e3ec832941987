#pragma once

#include "TableLayout.h"

#include <QColor>

// The colours the picture set is drawn in. TableGreen is the colour of the pile backgrounds,
// of the totals' cells and of the text box, so everything behind the piles is drawn in it.
namespace palette {

inline const QColor TableGreen{channelsOf(::TableGreen).red, channelsOf(::TableGreen).green,
                               channelsOf(::TableGreen).blue};
inline const QColor TableShadow{52, 118, 50}; // the rail under the piles
inline const QColor TableLight{132, 196, 122};
inline const QColor TableEdge{34, 84, 34};

// The see-through colour of the card pictures: left out wherever it occurs when a card is drawn.
inline const QColor SeeThrough{255, 0, 255};

inline const QColor CardFaceTop{255, 253, 247};
inline const QColor CardFaceBottom{243, 238, 224};
inline const QColor CardBorder{48, 48, 56};
inline const QColor RedInk{186, 28, 44};
inline const QColor BlackInk{26, 34, 66};
inline const QColor Gold{222, 170, 38};
inline const QColor GoldLight{255, 226, 120};
inline const QColor Purple{88, 40, 130};

} // namespace palette
