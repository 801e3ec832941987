// Linked into a program, ends it at the first frame of its first window, so that the start-up
// of a whole process can be timed from outside with the program's own main. What the program
// queues behind that frame (such as its window icon) is not start-up, and does not run.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Comes once the paint is done and on the screen, before any other queued event.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        QCoreApplication::removePostedEvents(nullptr);
        QCoreApplication::quit();
        return true;
    }
};

// Runs as the application is made, before main goes on.
void watchForTheFirstFrame() {
    QCoreApplication* const application = QCoreApplication::instance();
    application->installEventFilter(new QuitAfterFirstPaint); // lives until the process ends
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstFrame)
