/*
 * Builds a modal dialog of labelled line edits with OK and Abbrechen. On OK it runs check_ over
 * the values before closing. showInputBox returns the values, or nothing on cancel. A refusal
 * keeps the dialog open, shows its text under the fields and announces it. A focus filter delays
 * selecting a field's text when Tab reaches it, so a screen reader names the field first. Once
 * shown, the dialog centres itself and passes itself to letObserverSee.
 */
#include "InputDialog.h"

#include "BoxWindow.h"
#include "FocusReturn.h"
#include "MainWindow.h"
#include "NativeBox.h"
#include "NativeControl.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tk {

namespace {

// Minimum width of each field, in pixels.
constexpr int FieldWidth = 260;

} // namespace

InputDialog::InputDialog(const std::string& title, const std::vector<InputField>& fields,
                         const InputCheck& check, QWidget* owner)
    : QDialog(owner)
    , check_(check) {
    setWindowTitle(toQString(title));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* form = new QFormLayout;
    for (const InputField& field : fields) {
        // The label's first letter is its access key: Alt and that letter go to the field.
        auto* label = new QLabel(QStringLiteral("&") + toQString(field.label), this);
        auto* edit = new QLineEdit(toQString(field.value), this);
        edit->setMinimumWidth(FieldWidth);
        label->setBuddy(edit);
        // The dialog sees each field's focus events first, in eventFilter.
        edit->installEventFilter(this);
        form->addRow(label, edit);
        // labels_ and edits_ are filled in step, so index i of one belongs to index i of the
        // other; showRefusal's field number and letObserverSee rely on that.
        labels_.push_back(label);
        edits_.push_back(edit);
    }
    layout->addLayout(form);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->setVisible(false);
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    // accepted reaches the overridden accept, so the check runs whether OK is clicked or Enter
    // presses the default button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (!edits_.empty()) {
        // With no fields nothing takes the focus here.
        edits_.front()->setFocus();
    }
}

// One string per field, in the order the fields were given, as check_ and showInputBox see them.
std::vector<std::string> InputDialog::values() const {
    std::vector<std::string> values;
    for (const QLineEdit* edit : edits_) {
        values.push_back(toUtf8(edit->text()));
    }
    return values;
}

void InputDialog::accept() {
    // Without a check every set of values is accepted.
    if (check_) {
        if (const std::optional<InputRefusal> refusal = check_(values())) {
            showRefusal(*refusal);
            return;
        }
    }
    QDialog::accept();
}

// The refusal stands under the fields; a screen reader hears it as an alert at once, and again
// as the description of the field that gets the focus back.
void InputDialog::showRefusal(const InputRefusal& refusal) {
    const QString text = toQString(refusal.text);
    refusal_->setText(text);
    // The refusal's name carries the text, so the Alert event sent below has something to read.
    refusal_->setAccessibleName(text);
    refusal_->setVisible(true);
    // Earlier refusals are cleared from every field, so only the refused one carries the text.
    for (QLineEdit* edit : edits_) {
        edit->setAccessibleDescription({});
    }
    // A field number past the last field still shows and announces the text, but moves the focus
    // nowhere.
    if (refusal.field < edits_.size()) {
        QLineEdit* const edit = edits_[refusal.field];
        edit->setAccessibleDescription(text);
        edit->setFocus();
        edit->selectAll();
    }
    QAccessibleEvent alert(refusal_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// A line edit that Tab reaches selects its text before it tells a screen reader of its focus,
// and Orca then moves to it on the selection without naming it. The field takes the focus
// without selecting, and selects its text once it has told of the focus.
bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* const edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || event->type() != QEvent::FocusIn) {
        return QDialog::eventFilter(watched, event);
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Only Tab and Shift+Tab focus is changed; mouse or programmatic focus reaches the field as Qt
    // sent it.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        return QDialog::eventFilter(watched, event);
    }
    // Sent as OtherFocusReason, for which the field takes the focus without selecting; returning
    // true drops the original event.
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit, &withoutSelecting);
    // The zero timer runs after the events already queued. The field selects only if it still has
    // the focus and holds text.
    QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus() && !edit->text().isEmpty()) {
            edit->selectAll();
        }
    });
    return true;
}

void InputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame(QPoint(0, 0), frameGeometry().size());
    const QWidget* const owner = parentWidget();
    // Centred over the owner when it is visible, else over the primary screen; e.g. a 300×200
    // frame over a centre of (640, 400) moves to (490, 300).
    frame.moveCenter(owner != nullptr && owner->isVisible()
                         ? owner->frameGeometry().center()
                         : QGuiApplication::primaryScreen()->geometry().center());
    move(frame.topLeft());
    QTimer::singleShot(0, this, [this] { letObserverSee(); });
}

void InputDialog::letObserverSee() {
    std::vector<InputField> fields;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        // Each label without its access-key ampersand, with the field's current text.
        fields.push_back({toUtf8(labels_[i]->text().remove(u'&')), toUtf8(edits_[i]->text())});
    }
    NativeInputBox native{*this};
    tk::letObserverSee(
        ShownInputBox{toUtf8(windowTitle()), fields, native}, [this] { return isVisible(); },
        [this] { reject(); });
}

std::optional<std::vector<std::string>> showInputBox(const std::string& title,
                                                     const std::vector<InputField>& fields,
                                                     const InputCheck& check) {
    // Constructed before the dialog, so it is destroyed after the dialog is.
    const FocusReturn focusReturn;
    InputDialog dialog(title, fields, check, mainWindow());
    // Any result but Accepted, Escape or closing the window included, gives no values.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.values();
}

} // namespace tk
