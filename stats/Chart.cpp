#include "Chart.h"

#include "Figures.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Two panels a row, so that at the README's width of about 880 pixels the picture shrinks to
// 0.73 of its size and its smallest text, 18 pixels, still reads at 13.
constexpr int PlotWidth = 1200;
constexpr int ChartsPerRow = 2;
constexpr int ChartWidth = PlotWidth / ChartsPerRow;
constexpr int ChartHeight = 440;
constexpr int RankRows = 3;
constexpr int HeaderHeight = 196;
constexpr int TotalHeight = 500;
constexpr int PlotHeight = HeaderHeight + RankRows * ChartHeight + TotalHeight;
constexpr int Margin = 24;

constexpr int TitlePixels = 30;
constexpr int ChartTitlePixels = 24;
constexpr int TextPixels = 20;
constexpr int LabelPixels = 18;

constexpr int LowestRankValue = 3;
constexpr int LowestTotalShown = 35;
constexpr int HighestTotalShown = 100;
constexpr int TotalTickStep = 5;
// Half a step past the first and the last value, so that their points are drawn whole.
constexpr double EdgeRoom = 0.5;
// Lines closer than this, in percentage points (about half a line's width in a panel), lie on
// top of each other in the picture.
constexpr double SameLine = 0.5;

const QColor FourDiceFill(205, 205, 205);
const QColor FourDiceLine(120, 120, 120);
const QColor ThreeDiceLine(60, 60, 60);
const QColor CardsColor(150, 30, 110);

// Each strategy's colour and line; the "lowest" line is dashed and drawn last, so that where it
// lies on the "spread" line both can be seen.
// Its points are smaller than the others', so that a point on top leaves a ring of the one below.
struct Look {
    QColor color;
    Qt::PenStyle style;
    double marker;
    int drawOrder;
    const char* colorName;
};

Look lookOf(BonusStrategy strategy) {
    switch (strategy) {
    case BonusStrategy::Highest:
        return {QColor(31, 99, 180), Qt::SolidLine, 9, 1, "blue"};
    case BonusStrategy::Lowest:
        return {QColor(222, 110, 20), Qt::DashLine, 6, 2, "dashed orange"};
    case BonusStrategy::Spread:
        return {QColor(40, 150, 60), Qt::SolidLine, 11, 0, "green"};
    }
    return {Qt::black, Qt::SolidLine, 9, 0, "black"};
}

const std::array<const char*, ValueCount> RankTitles{"Lowest value", "2nd value", "3rd value",
                                                     "4th value",    "5th value", "Highest value"};

QFont sized(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <std::size_t N> double shareAt(const Histogram<N>& counts, int value) {
    return 100 * static_cast<double>(counts[static_cast<std::size_t>(value)]) / weightOf(counts);
}

// The share of each value from `first` to `last` in percent, as points.
template <std::size_t N>
QList<QPointF> sharePoints(const Histogram<N>& counts, int first, int last) {
    QList<QPointF> points;
    for (int value = first; value <= last; ++value) {
        points.append(QPointF(value, shareAt(counts, value)));
    }
    return points;
}

// The same over the values that occur and one more on either side, so that a line falls to zero
// where its values end instead of stopping in the air, and does not run along the axis.
template <std::size_t N>
QList<QPointF> occurringPoints(const Histogram<N>& counts, int first, int last) {
    int low = first;
    int high = last;
    while (low < high && counts[static_cast<std::size_t>(low)] == 0) {
        ++low;
    }
    while (high > low && counts[static_cast<std::size_t>(high)] == 0) {
        --high;
    }
    return sharePoints(counts, std::max(first, low - 1), std::min(last, high + 1));
}

QLineSeries* lineOf(const QString& name, const QList<QPointF>& points, const QColor& color,
                    Qt::PenStyle style, double marker) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(points);
    line->setPen(QPen(color, 3, style));
    line->setPointsVisible(marker > 0);
    line->setMarkerSize(marker);
    // No marker where the line lies on the axis: it would be cut in half there.
    for (int i = 0; i < points.size(); ++i) {
        if (points[i].y() == 0) {
            line->setPointConfiguration(i, QXYSeries::PointConfiguration::Visibility, false);
        }
    }
    return line;
}

// 4d6 as a grey area under its line, so the card lines stand out in front of it.
QAreaSeries* areaOf(const QString& name, const QList<QPointF>& points) {
    auto* upper = lineOf(name, points, FourDiceLine, Qt::SolidLine, 0);
    auto* area = new QAreaSeries(upper);
    upper->setParent(area); // the area draws the line but does not own it
    area->setName(name);
    area->setBrush(FourDiceFill);
    area->setPen(QPen(FourDiceLine, 1.5));
    return area;
}

QValueAxis* axisOf(const QString& title, double low, double high, double anchor, double step,
                   const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(sized(TextPixels));
    axis->setLabelsFont(sized(LabelPixels));
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(anchor);
    axis->setTickInterval(step);
    axis->setLabelFormat(format);
    return axis;
}

QChart* chartOf(const QString& title, const QRectF& where, QGraphicsScene& scene) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(sized(ChartTitlePixels, true));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    scene.addItem(chart);
    chart->setGeometry(where);
    return chart;
}

void addAxes(QChart& chart, QValueAxis* xAxis, QValueAxis* yAxis) {
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

// The largest difference of two histograms' shares, in percentage points.
template <std::size_t N> double largestDifference(const Histogram<N>& a, const Histogram<N>& b) {
    double largest = 0;
    for (std::size_t value = 0; value < N; ++value) {
        const int v = static_cast<int>(value);
        largest = std::max(largest, std::abs(shareAt(a, v) - shareAt(b, v)));
    }
    return largest;
}

// The card strategies in the order they are drawn.
std::vector<const CardMethod*> drawingOrder(const Report& report) {
    std::vector<const CardMethod*> methods;
    for (const CardMethod& method : report.cards) {
        methods.push_back(&method);
    }
    std::stable_sort(methods.begin(), methods.end(), [](const auto* a, const auto* b) {
        return lookOf(a->strategy).drawOrder < lookOf(b->strategy).drawOrder;
    });
    return methods;
}

// One y axis for the six panels, so that they can be compared: up to the highest share of any.
double rankTop(const Report& report) {
    double peak = 0;
    for (std::size_t rank = 0; rank < ValueCount; ++rank) {
        for (int value = LowestRankValue; value <= HighestValue; ++value) {
            peak = std::max(peak, shareAt(report.dice.front().tally.ranks[rank], value));
            for (const CardMethod& method : report.cards) {
                peak = std::max(peak, shareAt(method.exact.values.ranks[rank], value));
            }
        }
    }
    return std::min(100.0, 20 * std::ceil(peak / 20));
}

// Says, in the panel's empty top left corner, which lines lie on top of each other.
void noteCoincidences(const std::vector<const CardMethod*>& methods, std::size_t rank,
                      const QRectF& where, QGraphicsScene& scene) {
    QStringList notes;
    for (std::size_t i = 0; i < methods.size(); ++i) {
        for (std::size_t j = i + 1; j < methods.size(); ++j) {
            const double difference = largestDifference(methods[i]->exact.values.ranks[rank],
                                                        methods[j]->exact.values.ranks[rank]);
            if (difference < SameLine) {
                notes.append(QStringLiteral("%1 lies on %2:\nno share differs by %3 %")
                                 .arg(QString::fromUtf8(lookOf(methods[j]->strategy).colorName),
                                      QString::fromUtf8(lookOf(methods[i]->strategy).colorName))
                                 .arg(std::max(0.1, std::ceil(difference * 10) / 10), 0, 'f', 1));
            }
        }
    }
    if (notes.isEmpty()) {
        return;
    }
    auto* text = scene.addSimpleText(notes.join('\n'), sized(LabelPixels));
    text->setBrush(QColor(70, 70, 70));
    text->setPos(where.left() + 150, where.top() + 70);
    text->setZValue(10);
}

void addRankChart(const Report& report, std::size_t rank, double top, QGraphicsScene& scene) {
    const int column = static_cast<int>(rank) % ChartsPerRow;
    const int row = static_cast<int>(rank) / ChartsPerRow;
    const QRectF where(column * ChartWidth, HeaderHeight + row * ChartHeight, ChartWidth,
                       ChartHeight);
    QChart* chart = chartOf(RankTitles[rank], where, scene);
    const auto& fourDice = report.dice.front();
    chart->addSeries(
        areaOf(QString::fromStdString(fourDice.label),
               sharePoints(fourDice.tally.ranks[rank], LowestRankValue, HighestValue)));
    const std::vector<const CardMethod*> methods = drawingOrder(report);
    for (const CardMethod* method : methods) {
        const Look look = lookOf(method->strategy);
        chart->addSeries(
            lineOf(QString::fromStdString(method->label),
                   occurringPoints(method->exact.values.ranks[rank], LowestRankValue, HighestValue),
                   look.color, look.style, look.marker));
    }
    addAxes(*chart,
            axisOf(QStringLiteral("value"), LowestRankValue - EdgeRoom, HighestValue + EdgeRoom,
                   LowestRankValue, 1, "%d"),
            axisOf(QStringLiteral("share of sets"), 0, top, 0, 20, "%.0f %%"));
    noteCoincidences(methods, rank, where, scene);
}

// Where the bonus cards go does not change the total (they add 3 wherever they lie), so the
// strategies share one line.
bool sameTotals(const std::vector<CardMethod>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const CardMethod& method) {
        return method.exact.values.totals == cards.front().exact.values.totals;
    });
}

void addTotalChart(const Report& report, QGraphicsScene& scene) {
    QChart* chart =
        chartOf(QStringLiteral("Total of the six values"),
                QRectF(0, HeaderHeight + RankRows * ChartHeight, PlotWidth, TotalHeight), scene);
    chart->legend()->show();
    chart->legend()->setFont(sized(TextPixels));
    chart->legend()->setAlignment(Qt::AlignBottom);
    const auto& fourDice = report.dice[0];
    const auto& threeDice = report.dice[1];
    chart->addSeries(
        areaOf(QString::fromStdString(fourDice.label),
               sharePoints(fourDice.tally.totals, LowestTotalShown, HighestTotalShown)));
    chart->addSeries(
        lineOf(QString::fromStdString(threeDice.label),
               sharePoints(threeDice.tally.totals, LowestTotalShown, HighestTotalShown),
               ThreeDiceLine, Qt::DashLine, 0));
    double peak = 0;
    const bool shared = !report.cards.empty() && sameTotals(report.cards);
    for (std::size_t i = 0; i < (shared ? 1 : report.cards.size()); ++i) {
        const auto points = occurringPoints(report.cards[i].exact.values.totals, LowestTotalShown,
                                            HighestTotalShown);
        const bool merged = shared && report.cards.size() > 1;
        const Look look = lookOf(report.cards[i].strategy);
        const std::string name =
            merged ? "cards, wherever the bonus cards go: 75 + the wild card's value"
                   : report.cards[i].label;
        chart->addSeries(lineOf(QString::fromStdString(name), points,
                                merged ? CardsColor : look.color, Qt::SolidLine, 9));
        for (const QPointF& point : points) {
            peak = std::max(peak, point.y());
        }
    }
    addAxes(*chart,
            axisOf(QStringLiteral("total"), LowestTotalShown, HighestTotalShown, LowestTotalShown,
                   TotalTickStep, "%d"),
            axisOf(QStringLiteral("share of sets"), 0, std::max(10.0, 10 * std::ceil(peak / 10)), 0,
                   10, "%.0f %%"));
}

// The title, what the curves are and where they come from, and the legend of the six panels.
void paintHeader(QPainter& painter, const Report& report) {
    painter.setPen(QColor(40, 40, 40));
    painter.setFont(sized(TitlePixels, true));
    painter.drawText(QPointF(Margin, 44), QStringLiteral("The six values of the card method, "
                                                         "sorted, beside 4d6"));
    painter.setFont(sized(TextPixels));
    painter.drawText(
        QPointF(Margin, 80),
        QStringLiteral("Card curves exact: every way the 18 cards can fall, each as often as a "
                       "fair shuffle deals it. Dice exact too."));
    painter.drawText(QPointF(Margin, 108),
                     QStringLiteral("Checked against %L1 tables played with the program's own "
                                    "shuffle (seed %2): see the report.")
                         .arg(report.tables)
                         .arg(report.seed));

    // The legend, two entries a line.
    struct Entry {
        QString name;
        QColor color;
        Qt::PenStyle style;
        double marker; // 0: the 4d6 area
    };
    std::vector<Entry> entries{
        {QString::fromStdString(report.dice.front().label), FourDiceLine, Qt::SolidLine, 0}};
    for (const CardMethod& method : report.cards) {
        const Look look = lookOf(method.strategy);
        entries.push_back(
            {QString::fromStdString(method.label), look.color, look.style, look.marker});
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const std::size_t column = i % 2;
        const std::size_t line = i / 2;
        const double x = Margin + static_cast<double>(column) * (PlotWidth / 2.0);
        const double y = 146 + static_cast<double>(line) * 32;
        if (entry.marker == 0) {
            painter.fillRect(QRectF(x, y - 12, 48, 16), FourDiceFill);
            painter.setPen(QPen(entry.color, 1.5));
            painter.drawLine(QPointF(x, y - 12), QPointF(x + 48, y - 12));
        } else {
            painter.setPen(QPen(entry.color, 3, entry.style));
            painter.drawLine(QPointF(x, y - 4), QPointF(x + 48, y - 4));
            painter.setBrush(entry.color);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x + 24, y - 4), entry.marker / 2, entry.marker / 2);
        }
        painter.setPen(QColor(40, 40, 40));
        painter.drawText(QPointF(x + 60, y + 3), entry.name);
    }
}

// Qt looks into the user's runtime folder as it starts, and warns when XDG_RUNTIME_DIR names
// none. The picture needs nothing from there, so a private empty folder stands in while Qt runs.
class RuntimeFolder {
public:
    RuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quendelhof-stats-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path_));
        }
    }
    ~RuntimeFolder() {
        if (!path_.empty()) {
            qunsetenv("XDG_RUNTIME_DIR");
            std::error_code error;
            std::filesystem::remove_all(path_, error);
        }
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string path_;
};

// The tool has no window: without a platform of the user's choosing it draws off screen.
std::unique_ptr<QApplication> applicationIfNone() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static std::array<char, 17> name{"quendelhof-stats"};
    static std::array<char*, 2> argv{name.data(), nullptr};
    return std::make_unique<QApplication>(argc, argv.data());
}

} // namespace

void renderPlot(const Report& report, const std::string& path) {
    const RuntimeFolder runtimeFolder; // outlives the application
    const auto application = applicationIfNone();
    QImage image(PlotWidth, PlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QGraphicsScene scene(0, 0, PlotWidth, PlotHeight);
        const double top = rankTop(report);
        for (std::size_t rank = 0; rank < ValueCount; ++rank) {
            addRankChart(report, rank, top, scene);
        }
        addTotalChart(report, scene);
        // The charts lay themselves out on posted events.
        QCoreApplication::processEvents();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter);
        paintHeader(painter, report);
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        throw PlotError("cannot write the picture " + path);
    }
}
