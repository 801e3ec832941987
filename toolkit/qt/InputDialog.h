#pragma once

#include "InputBox.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

// The input box on Qt: a form layout of labels and line edits, each label the buddy of its
// field so that a screen reader names the field by it, a line for a refusal, and the buttons.
class InputDialog : public QDialog {
public:
    InputDialog(const std::string& title, const std::vector<InputField>& fields,
                const InputCheck& check, QWidget* owner);

    const std::vector<QLineEdit*>& edits() const { return edits_; }
    const std::vector<QLabel*>& labels() const { return labels_; }
    QLabel& refusal() const { return *refusal_; }
    QPushButton& okButton() const { return *ok_; }
    QPushButton& cancelButton() const { return *cancel_; }
    std::vector<std::string> values() const;

    // OK: the check decides whether the box closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letObserverSee();
    void showRefusal(const InputRefusal& refusal);

    const InputCheck& check_;
    std::vector<QLineEdit*> edits_;
    std::vector<QLabel*> labels_;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tk
