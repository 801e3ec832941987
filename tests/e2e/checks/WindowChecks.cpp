/*
 * Turns a window's picture into a list of failure messages. Every check adds its message and goes
 * on, so one run reports every fault. cropWindow first checks that the window has the size its
 * scale demands and lies wholly on the screenshot. checkStart compares each pile with blank.bmp,
 * the visible table with blank2.bmp, and the text box with the table's green. checkDrawnTable
 * reads each pile's cards slot by slot and checks that the pile looks exactly as those cards draw.
 * It then checks the bonus slots, the deck, the totals, the table and the text box.
 */
#include "WindowChecks.h"

#include "Layout.h"

#include <algorithm>

namespace window_checks {
namespace {

// The table's green written out on purpose, not taken from the program: an independent oracle.
const QRgb TableGreen = qRgb(73, 153, 70);

// Holds a reference to the caller's list, so it must not outlive that list.
class Checks {
public:
    explicit Checks(QStringList& failures)
        : failures_(failures) {}
    void expect(bool ok, const QString& what) {
        if (!ok) {
            failures_.append(what);
        }
    }

private:
    QStringList& failures_;
};

// A picture placed in an otherwise black window, for comparing one area of the window.
QImage inWindow(const QImage& picture, QPoint at) {
    QImage window(layout::Window, QImage::Format_RGB32);
    window.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            window.setPixel(at.x() + x, at.y() + y, picture.pixel(x, y));
        }
    }
    return window;
}

// For example, 0.0125 becomes "1.3 %".
QString percent(double share) {
    return QString::number(share * 100, 'f', 1) + " %";
}

// The parts of the table picture that no pile, the text box or the button covers.
std::vector<QRect> visibleTable() {
    std::vector<QRect> parts;
    const int top = layout::Button.bottom() + 1;
    for (int p = 1; p < layout::Piles; ++p) {
        parts.push_back(QRect(layout::pile(p).right() + 1, top, 9, 172 - 1));
    }
    const int right = layout::pile(layout::Piles).right() + 1;
    parts.push_back(QRect(right, top, 529 - right, layout::Memo.top() - top));
    parts.push_back(QRect(right, layout::Memo.bottom() + 1, 529 - right,
                          layout::pile(1).bottom() - layout::Memo.bottom()));
    parts.push_back(QRect(right, layout::Memo.top(), layout::Memo.left() - right, 97));
    parts.push_back(
        QRect(layout::Memo.right() + 1, layout::Memo.top(), 529 - layout::Memo.right() - 1, 97));
    parts.push_back(
        QRect(0, layout::pile(1).bottom() + 1, 529, 233 - layout::pile(1).bottom() - 1));
    return parts;
}

// Compares the visible table with blank2.bmp, leaving out `written` (the totals' cells).
void checkTable(Checks& checks, const Screen& screen, const Pictures& pictures,
                const std::vector<QRect>& written) {
    // The cells are copied from the screen itself, so they always match and drop out of the
    // comparison.
    QImage expected = inWindow(pictures.table, layout::TableOrigin);
    for (const QRect& cell : written) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                expected.setPixel(x, y, screen.image().pixel(x, y));
            }
        }
    }
    for (const QRect& part : visibleTable()) {
        const double off = screen.mismatch(part, expected);
        checks.expect(off <= screen.allowedMismatch(),
                      QString("the table at %1,%2 %3x%4 differs from blank2.bmp in %5")
                          .arg(part.x())
                          .arg(part.y())
                          .arg(part.width())
                          .arg(part.height())
                          .arg(percent(off)));
    }
}

void startChecks(Checks& checks, const Screen& screen, const Pictures& pictures) {
    for (int p = 1; p <= layout::Piles; ++p) {
        const double off = screen.mismatch(
            layout::pile(p), inWindow(pictures.pileBackground, layout::pile(p).topLeft()));
        checks.expect(off <= screen.allowedMismatch(),
                      QString("pile %1 differs from blank.bmp in %2").arg(p).arg(percent(off)));
    }
    checkTable(checks, screen, pictures, {});
    // At least 90 % of the empty text box must be close to the table's green.
    const double green = screen.shareOf(layout::Memo, TableGreen);
    checks.expect(
        green >= 0.9,
        QString("the empty text box is TableGreen in only %1 of its area").arg(percent(green)));
}

// Finds the cards of a pile slot by slot: the top 18 rows of each slot show only that card.
PileValues decodePile(const Screen& screen, const QRect& area, const Pictures& pictures) {
    // Every value from 0 to 7 is tried for each slot, over that slot's band only. The slots above
    // stay fixed at the values already found, and the first perfect match ends the search. The
    // search starts from a best share of 2, which no share can reach, so some value is always
    // chosen.
    PileValues values{};
    for (int s = 0; s < layout::Slots; ++s) {
        // Slots 1 to 4 use an 18-row band. The last slot takes the remaining 172 - 72 = 100 rows,
        // its whole card.
        const int bandHeight =
            s + 1 < layout::Slots ? layout::SlotStep : 172 - layout::SlotStep * s;
        const QRect band(area.x(), area.y() + layout::SlotStep * s, area.width(), bandHeight);
        double best = 2;
        int bestValue = 0;
        for (int value = 0; value < 8 && best > 0; ++value) {
            values[s] = value;
            const double off = screen.mismatch(
                band, inWindow(composePile(pictures, values, s + 1), area.topLeft()));
            if (off < best) {
                best = off;
                bestValue = value;
            }
        }
        values[s] = bestValue;
    }
    return values;
}

void drawnTableChecks(Checks& checks, const Screen& screen, const Screen& start,
                      const Pictures& pictures, std::vector<PileValues>& piles) {
    std::vector<int> dealt;
    for (int p = 1; p <= layout::Piles; ++p) {
        const PileValues values = decodePile(screen, layout::pile(p), pictures);
        // Reading slot by slot looks only at each band, so the whole pile is compared once more
        // with the cards that were found.
        const double off = screen.mismatch(
            layout::pile(p), inWindow(composePile(pictures, values), layout::pile(p).topLeft()));
        checks.expect(off <= screen.allowedMismatch(),
                      QString("pile %1 is not explained by the card pictures: %2 of it differs")
                          .arg(p)
                          .arg(percent(off)));
        piles.push_back(values);
        // Only the first three slots count towards the deck. Slots 4 and 5 may hold only a 0, 1 or
        // 2.
        dealt.insert(dealt.end(), values.begin(), values.begin() + 3);
        for (int s = 3; s < layout::Slots; ++s) {
            checks.expect(values[s] <= 2, QString("pile %1 slot %2 holds a %3, not a bonus card")
                                              .arg(p)
                                              .arg(s + 1)
                                              .arg(values[s]));
        }
    }
    std::sort(dealt.begin(), dealt.end());
    // These are the eighteen cards of the deck, in sorted order, to compare with the sorted cards
    // that were dealt.
    const std::vector<int> deck{1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7};
    checks.expect(dealt == deck, "the dealt cards are not the eighteen cards of the deck");

    std::vector<QRect> cells;
    for (int p = 1; p <= layout::Piles; ++p) {
        const QRect cell = layout::totalCell(p);
        cells.push_back(cell);
        // A cell must differ from the start window in more than 2 % of its pixels and show more
        // than 4 dark pixels.
        checks.expect(screen.mismatchAgainst(cell, start) > 0.02 && screen.darkPixels(cell) > 4,
                      QString("no total was written under pile %1").arg(p));
    }
    checkTable(checks, screen, pictures, cells);
    checks.expect(screen.darkPixels(layout::Memo) > 10, "the text box shows no text");
}

} // namespace

std::optional<QImage> cropWindow(const QImage& shot, const QRect& window, int scale,
                                 QStringList& failures) {
    Checks checks(failures);
    // Counts only this call's failures, since the caller's list may already hold others.
    const qsizetype before = failures.size();
    checks.expect(window.size() == layout::Window * scale,
                  QString("the window is %1x%2, expected %3x%4")
                      .arg(window.width())
                      .arg(window.height())
                      .arg(layout::Window.width() * scale)
                      .arg(layout::Window.height() * scale));
    checks.expect(shot.rect().contains(window), "the window is not wholly on the screen");
    if (failures.size() != before) {
        return std::nullopt;
    }
    // The copy keeps the screenshot's scale. Screen then brings it back to the window's own
    // pixels.
    return shot.copy(window);
}

Result checkStart(const Screen& screen, const Pictures& pictures) {
    Result result;
    Checks checks(result.failures);
    startChecks(checks, screen, pictures);
    return result;
}

Result checkDrawnTable(const Screen& screen, const Screen& start, const Pictures& pictures) {
    Result result;
    Checks checks(result.failures);
    drawnTableChecks(checks, screen, start, pictures, result.piles);
    return result;
}

} // namespace window_checks
