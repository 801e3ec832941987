#pragma once

#include "Boxes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Records every box shown while it lives and closes each one, by default with its button.
class BoxLog {
public:
    struct Entry {
        QString title;
        QString text;
        tk::BoxIcon icon;
        QStringList buttons;
    };

    // closeWith, when given, closes the box the way a person would (a key, a click).
    explicit BoxLog(std::function<void(const tk::ShownBox&)> closeWith = {});
    ~BoxLog();
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    const std::vector<Entry>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

private:
    std::vector<Entry> boxes_;
    tk::BoxObserver previous_;
};
