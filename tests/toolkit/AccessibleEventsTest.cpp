// What the toolkit sends a screen reader, counted as Qt hands it to the accessibility bridge.
// Qt sends nothing while no screen reader is there, so this suite runs on a real accessibility
// bus (scripts/with-a11y-bus.sh) and starts only once Qt's accessibility is on.
#include "Accessibility.h"
#include "Form.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

struct Sent {
    QObject* object;
    QAccessible::Event type;
    QString description; // the object's description when the event was sent

    bool operator==(const Sent&) const = default;
};

std::vector<Sent>* sent = nullptr;

void record(QAccessibleEvent* event) {
    if (sent == nullptr) {
        return;
    }
    QString description;
    if (auto* widget = qobject_cast<QWidget*>(event->object())) {
        description = widget->accessibleDescription();
    }
    sent->push_back({event->object(), event->type(), description});
}

// Records every accessibility event while it lives, instead of sending it to the bus.
class SentEvents {
public:
    SentEvents()
        : previous_(QAccessible::installUpdateHandler(&record)) {
        sent = &events_;
    }
    ~SentEvents() {
        sent = nullptr;
        QAccessible::installUpdateHandler(previous_);
    }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    // The events of one kind about one object, in order.
    std::vector<Sent> about(const QObject& object, QAccessible::Event type) const {
        std::vector<Sent> found;
        for (const Sent& event : events_) {
            if (event.object == &object && event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

private:
    QAccessible::UpdateHandler previous_;
    std::vector<Sent> events_;
};

// The compare-first setters exist so that a refresh that sets every text again tells a screen
// reader only what changed: one event per real change, none for the same text again.
TEST(CompareFirstSetters, SendOneNameEventPerRealChange) {
    QWidget control;
    const SentEvents events;
    tk::setAccessibleName(control, QStringLiteral("Stapel 1"));
    tk::setAccessibleName(control, QStringLiteral("Stapel 1"));
    tk::setAccessibleName(control, QStringLiteral("Stapel 2"));
    tk::setAccessibleName(control, QStringLiteral("Stapel 2"));
    tk::setAccessibleName(control, QStringLiteral("Stapel 1"));
    EXPECT_EQ(events.about(control, QAccessible::NameChanged).size(), 3U);
}

TEST(CompareFirstSetters, SendOneDescriptionEventPerRealChange) {
    QWidget control;
    const SentEvents events;
    for (int refresh = 0; refresh < 3; ++refresh) {
        tk::setAccessibleDescription(control, QStringLiteral("6, 5, 1. Summe 12."));
    }
    tk::setAccessibleDescription(control, QStringLiteral("6, 5, 1, Bonus 2. Summe 14."));
    tk::setAccessibleDescription(control, QStringLiteral("6, 5, 1, Bonus 2. Summe 14."));
    tk::setAccessibleDescription(control, QString());
    tk::setAccessibleDescription(control, QString());
    const std::vector<Sent> changes = events.about(control, QAccessible::DescriptionChanged);
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(changes[0].description, QStringLiteral("6, 5, 1. Summe 12."));
    EXPECT_EQ(changes[1].description, QStringLiteral("6, 5, 1, Bonus 2. Summe 14."));
    EXPECT_EQ(changes[2].description, QString());
}

// Qt's own setters send an event for every call, the same text or not: the reason the
// toolkit's exist.
TEST(CompareFirstSetters, QtsOwnSendOneForEveryCall) {
    QWidget control;
    const SentEvents events;
    control.setAccessibleDescription(QStringLiteral("leer"));
    control.setAccessibleDescription(QStringLiteral("leer"));
    EXPECT_EQ(events.about(control, QAccessible::DescriptionChanged).size(), 2U);
}

// A screen reader reads a notification that comes up: every announcement tells it that the
// window's notification came up, with the news as its description, the same news again too.
TEST(Announcer, EachAnnouncementShowsTheNotificationWithTheNews) {
    tk::Form window;
    QWidget& notification = window.announcer().notification();
    const SentEvents events;
    window.announce(QStringLiteral("Die 1 liegt auf Stapel 2. Summe 12."));
    window.announce(QStringLiteral("Die 1 liegt auf Stapel 2. Summe 12."));
    window.announce(QString()); // no news: nothing
    window.announce(QStringLiteral("Die 1 liegt auf Stapel 4. Summe 9."));
    const std::vector<Sent> shown = events.about(notification, QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].description, QStringLiteral("Die 1 liegt auf Stapel 2. Summe 12."));
    EXPECT_EQ(shown[1].description, QStringLiteral("Die 1 liegt auf Stapel 2. Summe 12."));
    EXPECT_EQ(shown[2].description, QStringLiteral("Die 1 liegt auf Stapel 4. Summe 9."));
    EXPECT_TRUE(notification.isHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&notification)->role(),
              QAccessible::Notification);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Qt switches its accessibility on once it has reached the accessibility bus.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!QAccessible::isActive()) {
        std::fprintf(stderr, "Qt's accessibility did not come on: no accessibility bus?\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
