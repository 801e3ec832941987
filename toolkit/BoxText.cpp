#include "BoxText.h"

namespace tk {

namespace {

constexpr char16_t LineFeed = u'\n';
constexpr char16_t CarriageReturn = u'\r';
constexpr char16_t FullStop = u'.';

bool isBreak(QChar c) {
    return c == LineFeed || c == CarriageReturn;
}

} // namespace

QString withLineBreaks(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isBreak(c)) {
            shown += c;
            continue;
        }
        shown += QChar(LineFeed);
        // A break is one or two characters: the second belongs to it when it is the other kind.
        if (i + 1 < text.size() && isBreak(text[i + 1]) && text[i + 1] != c) {
            ++i;
        }
    }
    return shown;
}

QString withFullStop(const QString& text) {
    if (!text.isEmpty() && text.back().unicode() > FullStop) {
        return text + QChar(FullStop);
    }
    return text;
}

} // namespace tk
