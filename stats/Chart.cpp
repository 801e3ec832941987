#include "Chart.h"

#include "Figures.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int ChartWidth = 600;
constexpr int ChartHeight = 420;
constexpr int ChartsPerRow = 3;
constexpr int RankRows = 2;
constexpr int PlotWidth = ChartWidth * ChartsPerRow;
constexpr int PlotHeight = ChartHeight * (RankRows + 1);

constexpr int LowestRankValue = 3;
constexpr int LowestTotalShown = 30;
constexpr int HighestTotalShown = 100;
constexpr int TotalTickStep = 5;

const std::array<QColor, 3> StrategyColors{QColor(31, 99, 180), QColor(222, 110, 20),
                                           QColor(40, 150, 60)};
const QColor CardsColor(150, 30, 110);
const QColor FourDiceFill(200, 200, 200);
const QColor FourDiceLine(120, 120, 120);
const QColor ThreeDiceLine(60, 60, 60);

const std::array<const char*, ValueCount> RankTitles{"Lowest value", "2nd value", "3rd value",
                                                     "4th value",    "5th value", "Highest value"};

QFont sized(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The share of each value from `first` to `last` in percent, as points.
template <std::size_t N>
QList<QPointF> sharePoints(const Histogram<N>& counts, int first, int last) {
    const double weight = weightOf(counts);
    QList<QPointF> points;
    for (int value = first; value <= last; ++value) {
        const auto count = static_cast<double>(counts[static_cast<std::size_t>(value)]);
        points.append(QPointF(value, 100 * count / weight));
    }
    return points;
}

// The same, only over the values that occur, so a line does not run along the axis.
template <std::size_t N>
QList<QPointF> occurringPoints(const Histogram<N>& counts, int first, int last) {
    while (first < last && counts[static_cast<std::size_t>(first)] == 0) {
        ++first;
    }
    while (last > first && counts[static_cast<std::size_t>(last)] == 0) {
        --last;
    }
    return sharePoints(counts, first, last);
}

QLineSeries* lineOf(const QString& name, const QList<QPointF>& points, const QColor& color,
                    Qt::PenStyle style = Qt::SolidLine) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(points);
    QPen pen(color, 2.5, style);
    line->setPen(pen);
    line->setPointsVisible(style == Qt::SolidLine);
    return line;
}

// 4d6 as a grey area under its line, so the card lines stand out in front of it.
QAreaSeries* areaOf(const QString& name, const QList<QPointF>& points) {
    auto* upper = lineOf(name, points, FourDiceLine);
    auto* area = new QAreaSeries(upper);
    upper->setParent(area); // the area draws the line but does not own it
    area->setName(name);
    area->setBrush(FourDiceFill);
    area->setPen(QPen(FourDiceLine, 1.5));
    return area;
}

QValueAxis* axisOf(const QString& title, double low, double high, int ticks, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(sized(13));
    axis->setLabelsFont(sized(12));
    axis->setRange(low, high);
    axis->setTickCount(ticks);
    axis->setLabelFormat(format);
    return axis;
}

QChart* chartOf(const QString& title, const QRectF& where, QGraphicsScene& scene) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(sized(16, true));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(sized(12));
    chart->legend()->setAlignment(Qt::AlignBottom);
    scene.addItem(chart);
    chart->setGeometry(where);
    return chart;
}

// Attaches every series of the chart to the two axes; the y axis reaches a step above the peak,
// with about ten steps at most.
void addAxes(QChart& chart, QValueAxis* xAxis, double peak) {
    const double step = peak <= 45 ? 5 : peak <= 90 ? 10 : 20;
    const double top = std::min(100.0, step * (std::floor(peak / step) + 1));
    auto* yAxis = axisOf(QStringLiteral("share of sets"), 0, top,
                         static_cast<int>(std::lround(top / step)) + 1, "%.0f %%");
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

double peakOf(const QList<QPointF>& points) {
    double peak = 0;
    for (const QPointF& point : points) {
        peak = std::max(peak, point.y());
    }
    return peak;
}

void addRankChart(const Report& report, std::size_t rank, QGraphicsScene& scene) {
    const int column = static_cast<int>(rank) % ChartsPerRow;
    const int row = static_cast<int>(rank) / ChartsPerRow;
    QChart* chart =
        chartOf(RankTitles[rank],
                QRectF(column * ChartWidth, row * ChartHeight, ChartWidth, ChartHeight), scene);
    const auto& fourDice = report.dice.front();
    const auto dicePoints = sharePoints(fourDice.tally.ranks[rank], LowestRankValue, HighestValue);
    chart->addSeries(areaOf(QString::fromStdString(fourDice.label), dicePoints));
    double peak = peakOf(dicePoints);
    for (std::size_t i = 0; i < report.cards.size(); ++i) {
        const auto points =
            occurringPoints(report.cards[i].tally.ranks[rank], LowestRankValue, HighestValue);
        chart->addSeries(lineOf(QString::fromStdString(report.cards[i].label), points,
                                StrategyColors[i % StrategyColors.size()]));
        peak = std::max(peak, peakOf(points));
    }
    addAxes(*chart,
            axisOf(QStringLiteral("value"), LowestRankValue, HighestValue,
                   HighestValue - LowestRankValue + 1, "%d"),
            peak);
}

// Where the bonus cards go does not change the total (they add 3 wherever they lie), so the
// strategies usually share one line.
bool sameTotals(const std::vector<Method>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const Method& method) {
        return method.tally.totals == cards.front().tally.totals;
    });
}

void addTotalChart(const Report& report, QGraphicsScene& scene) {
    QChart* chart = chartOf(QStringLiteral("Total of the six values"),
                            QRectF(0, RankRows * ChartHeight, PlotWidth, ChartHeight), scene);
    const auto& fourDice = report.dice[0];
    const auto& threeDice = report.dice[1];
    const auto dicePoints = sharePoints(fourDice.tally.totals, LowestTotalShown, HighestTotalShown);
    chart->addSeries(areaOf(QString::fromStdString(fourDice.name), dicePoints));
    chart->addSeries(
        lineOf(QString::fromStdString(threeDice.name),
               sharePoints(threeDice.tally.totals, LowestTotalShown, HighestTotalShown),
               ThreeDiceLine, Qt::DashLine));
    double peak = peakOf(dicePoints);
    const bool shared = !report.cards.empty() && sameTotals(report.cards);
    for (std::size_t i = 0; i < (shared ? 1 : report.cards.size()); ++i) {
        const auto points =
            occurringPoints(report.cards[i].tally.totals, LowestTotalShown, HighestTotalShown);
        const bool merged = shared && report.cards.size() > 1;
        const std::string name = merged ? "cards, wherever the bonus goes" : report.cards[i].name;
        chart->addSeries(lineOf(QString::fromStdString(name), points,
                                merged ? CardsColor : StrategyColors[i % StrategyColors.size()]));
        peak = std::max(peak, peakOf(points));
    }
    addAxes(*chart,
            axisOf(QStringLiteral("total"), LowestTotalShown, HighestTotalShown,
                   (HighestTotalShown - LowestTotalShown) / TotalTickStep + 1, "%d"),
            peak);
}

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
    const auto application = applicationIfNone();
    QImage image(PlotWidth, PlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QGraphicsScene scene(0, 0, PlotWidth, PlotHeight);
        for (std::size_t rank = 0; rank < ValueCount; ++rank) {
            addRankChart(report, rank, scene);
        }
        addTotalChart(report, scene);
        // The charts lay themselves out on posted events.
        QCoreApplication::processEvents();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter);
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        throw PlotError("cannot write the picture " + path);
    }
}
