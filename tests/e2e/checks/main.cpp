// Checks a screenshot of the window against the picture set it was started with:
//   window-checker --pictures DIR --window X,Y,W,H [--scale S] start SHOT
//       the window before the first draw.
//   window-checker --pictures DIR --window X,Y,W,H [--scale S] table SHOT START_SHOT
//       the window after a draw; prints one line per pile: the pile, its five slots and its
//       total.
// Exits 1 with a line per failed check on standard error.

#include "WindowChecks.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

int report(const QStringList& failures) {
    for (const QString& failure : failures) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
    }
    return failures.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOption({"pictures", "The picture folder the program runs in.", "dir"});
    parser.addOption({"window", "The window's place on the screenshot.", "x,y,w,h"});
    parser.addOption({"scale", "The window's scale factor.", "n", "1"});
    parser.addPositionalArgument("command", "start SHOT, or table SHOT START_SHOT");
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const QStringList place = parser.value("window").split(',');
    const int scale = parser.value("scale").toInt();
    const bool known = (args.value(0) == "start" && args.size() == 2) ||
                       (args.value(0) == "table" && args.size() == 3);
    if (!known || place.size() != 4 || scale < 1 || !parser.isSet("pictures")) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    const QRect window(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());

    QStringList failures;
    auto screen = [&](const QString& file) -> std::optional<Screen> {
        const QImage shot(file);
        if (shot.isNull()) {
            failures.append("cannot read " + file);
            return std::nullopt;
        }
        const auto cropped = window_checks::cropWindow(shot, window, scale, failures);
        if (!cropped) {
            return std::nullopt;
        }
        return Screen(*cropped, scale);
    };
    try {
        const Pictures pictures = loadPictures(parser.value("pictures"));
        const auto shot = screen(args[1]);
        if (!shot) {
            return report(failures);
        }
        if (args[0] == "start") {
            return report(window_checks::checkStart(*shot, pictures).failures);
        }
        const auto start = screen(args[2]);
        if (!start) {
            return report(failures);
        }
        const auto result = window_checks::checkDrawnTable(*shot, *start, pictures);
        int p = 0;
        for (const PileValues& v : result.piles) {
            std::printf("%d %d %d %d %d %d %d\n", ++p, v[0], v[1], v[2], v[3], v[4], pileTotal(v));
        }
        return report(result.failures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAIL: %s\n", error.what());
        return 1;
    }
}
