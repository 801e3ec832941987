/*
 * Shows an input box on the page and returns the values entered, or nothing when it is cancelled.
 * PageInputBox holds the page's box id for its lifetime and, on OK, reads every field and runs the
 * caller's check, which may refuse one field and keep the box open. showInputBox first offers the
 * box to an observer, which settles it through the NativeInputBox callback; only when none takes
 * it does it wait on the page until the box closes.
 */
#include "InputBox.h"

#include "BoxWindow.h"
#include "NativeBox.h"
#include "PageText.h"
#include "WebCalls.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tk {

namespace {

std::string fieldsAsJson(const std::vector<InputField>& fields) {
    std::string json = "[";
    for (const InputField& field : fields) {
        // A comma before every object but the first: the string is just "[" until one is added, so
        // two fields give [{…},{…}].
        json += json.size() > 1 ? "," : "";
        json +=
            "{\"label\":" + jsonString(field.label) + ",\"value\":" + jsonString(field.value) + "}";
    }
    return json + "]";
}

// One open box and what the page did with it.
class PageInputBox {
public:
    PageInputBox(const std::string& title, const std::vector<InputField>& fields,
                 const InputCheck& check)
        : id_(tk_open_input_box(title.c_str(), fieldsAsJson(fields).c_str()))
        , fields_(fields.size())
        , check_(check) {}
    ~PageInputBox() { tk_forget_box(id_); }
    PageInputBox(const PageInputBox&) = delete;
    PageInputBox& operator=(const PageInputBox&) = delete;

    int id() const { return id_; }
    bool open() const { return open_; }
    const std::optional<std::vector<std::string>>& taken() const { return taken_; }

    // OK: the check decides; Abbrechen: the box closes with nothing.
    void settle(PageInputBoxState state) {
        // Nothing changes once the box is closed, and Open means the page has no answer yet.
        if (!open_ || state == PageInputBoxState::Open) {
            return;
        }
        if (state == PageInputBoxState::OkPressed) {
            std::vector<std::string> values = readValues();
            if (check_) {
                // A refusal names a field and its message; the box stays open for another try and
                // nothing is taken.
                if (const std::optional<InputRefusal> refusal = check_(values)) {
                    tk_refuse_input_box(id_, static_cast<int>(refusal->field),
                                        refusal->text.c_str());
                    return;
                }
            }
            taken_ = std::move(values);
        }
        // Abbrechen reaches here with taken_ still empty, so the caller gets no values.
        close();
    }

    void close() {
        open_ = false;
        tk_close_box(id_);
    }

private:
    std::vector<std::string> readValues() const {
        std::vector<std::string> values;
        for (std::size_t i = 0; i < fields_; ++i) {
            values.push_back(takePageText(tk_input_box_value(id_, static_cast<int>(i))));
        }
        return values;
    }

    int id_;
    std::size_t fields_;
    // A reference: the check must outlive the box, as the caller's argument does for the whole of
    // showInputBox.
    const InputCheck& check_;
    bool open_ = true;
    std::optional<std::vector<std::string>> taken_;
};

} // namespace

std::optional<std::vector<std::string>> showInputBox(const std::string& title,
                                                     const std::vector<InputField>& fields,
                                                     const InputCheck& check) {
    PageInputBox box(title, fields, check);
    // The observer's settle callback reads the page's state once, without waiting.
    NativeInputBox native{box.id(), fields.size(),
                          [&box] { box.settle(tk_input_box_state(box.id())); }};
    // When an observer took the box, the result is whatever its settling left.
    if (letObserverSee(
            ShownInputBox{title, fields, native}, [&box] { return box.open(); },
            [&box] { box.close(); })) {
        return box.taken();
    }
    // Each wait brings a state; a refused OK keeps the box open, and the loop waits again.
    while (box.open()) {
        box.settle(tk_wait_input_box(box.id()));
    }
    return box.taken();
}

} // namespace tk
