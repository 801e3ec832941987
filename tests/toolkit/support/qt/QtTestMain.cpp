// Runs GoogleTest inside a Qt application on the offscreen platform, so real widgets work
// without a display.
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot pass a fixed window size on to a window manager, and says so
// for every fixed-size window; that is no news to a test.
void dropFixedSizeNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("does not support propagateSizeHints"))) {
        return;
    }
    qtHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(dropFixedSizeNotices);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
