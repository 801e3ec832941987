// The screenshot checks of the end-to-end test, on windows put together from the picture set:
// they must pass a window that shows what it should, at a scale of 1 and 2, and name each
// fault they are there to catch.

#include "WindowChecks.h"
#include "Layout.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using Deal = std::array<PileValues, 6>;

// The deck in its start order with the 2 and the 1 placed on piles 1 and 2.
const Deal Dealt{{{1, 2, 3, 2, 0},
                  {3, 3, 4, 1, 0},
                  {4, 4, 4, 0, 0},
                  {5, 5, 5, 0, 0},
                  {5, 6, 6, 0, 0},
                  {6, 6, 7, 0, 0}}};
// The same green as the picture tests use, here as a QColor for QPainter.
const QColor TableGreen(73, 153, 70);

// The window before the first draw: button, table, pile backgrounds, an empty text box.
QImage startWindow(const Pictures& pictures) {
    // The table covers rows 32 to 232 and the button rows 0 to 32, so every pixel of the otherwise
    // uninitialised image gets painted.
    QImage window(layout::Window, QImage::Format_RGB32);
    QPainter painter(&window);
    painter.drawImage(layout::TableOrigin, pictures.table);
    for (int p = 1; p <= 6; ++p)
        painter.drawImage(layout::pile(p).topLeft(), pictures.pileBackground);
    painter.fillRect(layout::Memo, TableGreen);
    // The button is painted last, over the table's top row, just as Screen::mismatch expects when
    // it leaves that row out.
    painter.fillRect(layout::Button, QColor(225, 225, 225));
    return window;
}

// The window after a draw: the piles of `deal`, a mark like digits in every total's cell
// and in the text box.
QImage drawnWindow(const Pictures& pictures, const Deal& deal) {
    // drawnWindow starts from startWindow, so everything that a draw does not change stays as it
    // was at the start.
    QImage window = startWindow(pictures);
    QPainter painter(&window);
    for (int p = 1; p <= 6; ++p) {
        painter.drawImage(layout::pile(p).topLeft(), composePile(pictures, deal[p - 1]));
        // adjusted(11, 2, -18, -2) turns the 40x14 cell into an 11x10 black mark. Its 110 dark
        // pixels clear the checks' floor of more than 4, and it differs from the start window in
        // far more than 2 % of the cell.
        painter.fillRect(layout::totalCell(p).adjusted(11, 2, -18, -2), Qt::black);
    }
    // The mark is 8x60, or 480 dark pixels, against the text box's floor of more than 10.
    painter.fillRect(QRect(layout::Memo.topLeft() + QPoint(2, 2), QSize(8, 60)), Qt::black);
    return window;
}

// Smooth scaling blends the colours along the edges, as a screenshot at that scale would. This is
// why Screen compares within a tolerance above a scale of 1.
QImage scaled(const QImage& window, int scale) {
    return window.scaled(window.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

class WindowChecks : public ::testing::Test {
protected:
    // Draws the desktop set alone, without --page. loadPictures throws if any of the ten pictures
    // cannot be read.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        QProcess tool;
        tool.start(DRAW_PICTURES, {folder_->path()});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0);
        pictures_ = std::make_unique<Pictures>(loadPictures(folder_->path()));
    }
    // The pictures are released before the folder that held their files is deleted.
    static void TearDownTestSuite() {
        pictures_.reset();
        folder_.reset();
    }
    static const Pictures& pictures() { return *pictures_; }

private:
    static std::unique_ptr<QTemporaryDir> folder_;
    static std::unique_ptr<Pictures> pictures_;
};
std::unique_ptr<QTemporaryDir> WindowChecks::folder_;
std::unique_ptr<Pictures> WindowChecks::pictures_;

class AtScale : public WindowChecks, public ::testing::WithParamInterface<int> {};

TEST_P(AtScale, PassesTheWindowAtStartAndReadsEveryPileAfterADraw) {
    const int scale = GetParam();
    // Both windows are scaled up and then brought back to the window's own pixels by Screen.
    const Screen start(scaled(startWindow(pictures()), scale), scale);
    const Screen drawn(scaled(drawnWindow(pictures(), Dealt), scale), scale);

    EXPECT_EQ(window_checks::checkStart(start, pictures()).failures, QStringList());
    const auto result = window_checks::checkDrawnTable(drawn, start, pictures());
    EXPECT_EQ(result.failures, QStringList());
    // Stops before the loop indexes the piles if the checks returned fewer than six.
    ASSERT_EQ(result.piles.size(), 6u);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(result.piles[p], Dealt[p]) << "pile " << p + 1;
}

// Names the cases Scale1 and Scale2.
INSTANTIATE_TEST_SUITE_P(Scales, AtScale, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

// `make` either paints a faulty window or changes the deal. If it leaves the window null, the test
// draws the window from the changed deal. `reported` is a piece of text that must appear among the
// failures.
struct Fault {
    const char* name;
    std::function<void(const Pictures& pictures, QImage& window, Deal& deal)> make;
    const char* reported;
};

// Lets gtest print a case by its name.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class DrawnTableFault : public WindowChecks, public ::testing::WithParamInterface<Fault> {};

TEST_P(DrawnTableFault, IsReported) {
    Deal deal = Dealt;
    QImage window;
    GetParam().make(pictures(), window, deal);
    if (window.isNull())
        window = drawnWindow(pictures(), deal);
    // The faulty windows are drawn at a scale of 1, where the checks allow no differing pixel at
    // all.
    const Screen start(startWindow(pictures()), 1);
    const auto result = window_checks::checkDrawnTable(Screen(window, 1), start, pictures());
    EXPECT_TRUE(result.failures.join('\n').contains(GetParam().reported))
        << result.failures.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DrawnTableFault,
    ::testing::Values(
        Fault{"SmudgeOnAPile",
              [](const Pictures& p, QImage& w, Deal& d) {
                  // A 4x4 red smudge low on pile 3. At a scale of 1, even those 16 pixels leave
                  // the pile unexplained.
                  w = drawnWindow(p, d);
                  QPainter(&w).fillRect(
                      QRect(layout::pile(3).topLeft() + QPoint(30, 150), QSize(4, 4)), Qt::red);
              },
              "pile 3 is not explained"},
        Fault{"SecondWildCard", [](const Pictures&, QImage&, Deal& d) { d[4][2] = 7; },
              "not the eighteen cards of the deck"},
        Fault{"PlainCardInABonusSlot", [](const Pictures&, QImage&, Deal& d) { d[2][3] = 5; },
              "pile 3 slot 4 holds a 5"},
        Fault{"NoTotals",
              [](const Pictures& p, QImage& w, Deal& d) {
                  // The start window's cells are copied back, so nothing written under the piles
                  // differs from the start.
                  w = drawnWindow(p, d);
                  QPainter painter(&w);
                  const QImage start = startWindow(p);
                  for (int pile = 1; pile <= 6; ++pile)
                      painter.drawImage(layout::totalCell(pile).topLeft(),
                                        start.copy(layout::totalCell(pile)));
              },
              "no total was written under pile 1"},
        Fault{"EmptyTextBox",
              [](const Pictures& p, QImage& w, Deal& d) {
                  // A green text box has no dark pixels at all.
                  w = drawnWindow(p, d);
                  QPainter(&w).fillRect(layout::Memo, TableGreen);
              },
              "the text box shows no text"},
        Fault{"TablePaintedOver",
              [](const Pictures& p, QImage& w, Deal& d) {
                  // (73, 100) lies in the gap between piles 1 and 2, a part of the table that
                  // stays visible.
                  w = drawnWindow(p, d);
                  QPainter(&w).fillRect(QRect(73, 100, 3, 3), Qt::white);
              },
              "differs from blank2.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pile 2 shows card 4 instead of its background, and the text box is white rather than green. Pile
// 1 stays untouched, so it must not be reported.
TEST_F(WindowChecks, ReportsAStartWindowThatDoesNotShowItsPictures) {
    QImage window = startWindow(pictures());
    QPainter painter(&window);
    painter.drawImage(layout::pile(2).topLeft(), pictures().cards[4]);
    painter.fillRect(layout::Memo, Qt::white);
    // The painter is ended so that its drawing is finished before the window is checked.
    painter.end();
    const auto failures = window_checks::checkStart(Screen(window, 1), pictures()).failures;
    EXPECT_TRUE(failures.join('\n').contains("pile 2 differs from blank.bmp"));
    EXPECT_TRUE(failures.join('\n').contains("the empty text box is TableGreen in only"));
    EXPECT_FALSE(failures.join('\n').contains("pile 1"));
}

TEST_F(WindowChecks, ReportsAWindowOfTheWrongSizeOrOffTheScreen) {
    // The screenshot's content is never looked at, since only the window's size and position are
    // checked.
    const QImage shot(800, 600, QImage::Format_RGB32);
    const struct {
        QRect window;
        int scale;
        const char* reported;
    } rows[] = {{{10, 10, 529, 233}, 2, "the window is 529x233, expected 1058x466"},
                {{10, 10, 530, 233}, 1, "the window is 530x233, expected 529x233"},
                {{400, 10, 529, 233}, 1, "not wholly on the screen"}};
    for (const auto& row : rows) {
        QStringList failures;
        EXPECT_FALSE(window_checks::cropWindow(shot, row.window, row.scale, failures));
        EXPECT_TRUE(failures.join('\n').contains(row.reported)) << row.reported;
    }
    QStringList none;
    // A window of the right size that lies wholly on the screen crops without failure, at 529x233.
    EXPECT_EQ(window_checks::cropWindow(shot, {10, 10, 529, 233}, 1, none)->size(), layout::Window);
}

} // namespace
