// What the toolkit sends a screen reader, counted as Qt hands it to the accessibility bridge.
// Qt sends nothing while no screen reader is there, so this suite runs on a real accessibility
// bus (scripts/with-a11y-bus.sh) and starts only once Qt's accessibility is on.
#include "Button.h"
#include "Form.h"
#include "NativeControl.h"
#include "Notification.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sent {
    QObject* object;
    QAccessible::Event type;
    std::string description; // the object's description when the event was sent
};

std::vector<Sent>* sent = nullptr;

void record(QAccessibleEvent* event) {
    if (sent == nullptr) {
        return;
    }
    std::string description;
    if (auto* widget = qobject_cast<QWidget*>(event->object())) {
        description = tk::toUtf8(widget->accessibleDescription());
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

    // The descriptions that events of one kind about the control carried, in order.
    std::vector<std::string> about(const tk::Control& control, QAccessible::Event type) const {
        std::vector<std::string> found;
        for (const Sent& event : events_) {
            if (event.object == tk::widgetOf(control) && event.type == type) {
                found.push_back(event.description);
            }
        }
        return found;
    }

private:
    QAccessible::UpdateHandler previous_;
    std::vector<Sent> events_;
};

class AccessibleEvents : public testing::Test {
protected:
    tk::Form form_;
    tk::Button* control_ = form_.add<tk::Button>();
};

// The compare-first setters exist so that a refresh that sets every text again tells a screen
// reader only what changed: one event per real change, none for the same text again.
TEST_F(AccessibleEvents, TheToolkitSendsOneNameEventPerRealChange) {
    const SentEvents events;
    for (const char* name : {"Stapel 1", "Stapel 1", "Stapel 2", "Stapel 2", "Stapel 1"}) {
        control_->setAccessibleName(name);
    }
    EXPECT_EQ(events.about(*control_, QAccessible::NameChanged).size(), 3U);
}

TEST_F(AccessibleEvents, TheToolkitSendsOneDescriptionEventPerRealChange) {
    const SentEvents events;
    for (const char* description :
         {"6, 5, 1. Summe 12.", "6, 5, 1. Summe 12.", "6, 5, 1. Summe 12.",
          "6, 5, 1, Bonus 2. Summe 14.", "6, 5, 1, Bonus 2. Summe 14.", "", ""}) {
        control_->setAccessibleDescription(description);
    }
    EXPECT_EQ(events.about(*control_, QAccessible::DescriptionChanged),
              (std::vector<std::string>{"6, 5, 1. Summe 12.", "6, 5, 1, Bonus 2. Summe 14.", ""}));
}

// Qt's own setter sends an event for every call, the same text or not: the reason the
// toolkit's compares first.
TEST_F(AccessibleEvents, QtsOwnSetterSendsOneForEveryCall) {
    const SentEvents events;
    tk::widgetOf(*control_)->setAccessibleDescription(QStringLiteral("leer"));
    tk::widgetOf(*control_)->setAccessibleDescription(QStringLiteral("leer"));
    EXPECT_EQ(events.about(*control_, QAccessible::DescriptionChanged).size(), 2U);
}

// A screen reader reads a notification that comes up: every announcement tells it that the
// window's notification came up, with the news as its description, the same news again too.
TEST_F(AccessibleEvents, EachAnnouncementShowsTheNotificationWithTheNews) {
    const SentEvents events;
    form_.announce("Die 1 liegt auf Stapel 2. Summe 12.");
    form_.announce("Die 1 liegt auf Stapel 2. Summe 12.");
    form_.announce(""); // no news: nothing
    form_.announce("Die 1 liegt auf Stapel 4. Summe 9.");
    EXPECT_EQ(events.about(form_.notification(), QAccessible::ObjectShow),
              (std::vector<std::string>{"Die 1 liegt auf Stapel 2. Summe 12.",
                                        "Die 1 liegt auf Stapel 2. Summe 12.",
                                        "Die 1 liegt auf Stapel 4. Summe 9."}));
    EXPECT_FALSE(form_.notification().visible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tk::widgetOf(form_.notification()))->role(),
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
