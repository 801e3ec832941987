/*
 * Keeps the player's code and name and the number of the next deal, and turns them into the code
 * box's check, the window caption, the check line and the notice once that line has been sent on.
 * enter sets the count back to 1, and next hands out the current number before counting on, so the
 * first deal after entering a code is deal 1.
 */
#include "CodeDeals.h"

#include "BonusPlay.h"
#include "CheckLine.h"
#include "CodeText.h"

#include <limits>

void CodeDeals::enter(const std::string& code, const std::string& name) {
    code_ = code;
    // An empty code also clears the name, so nothing is left of it while no code is active.
    name_ = active() ? name : std::string();
    next_ = 1;
}

DealOfCode CodeDeals::next() {
    DealOfCode deal{code_, name_, next_};
    // At the largest uint32 value the count stops, so later deals repeat that number instead of
    // wrapping round to 0.
    if (next_ < std::numeric_limits<std::uint32_t>::max()) {
        ++next_;
    }
    return deal;
}

std::optional<tk::InputRefusal> refusalOfCodeAndName(const std::vector<std::string>& values) {
    // An empty code is taken without checking the name, since it only switches dealing back to the
    // clock.
    if (values.at(CodeField).empty()) {
        return std::nullopt;
    }
    // The code is checked before the name, so when both would be refused the box points at the
    // code field.
    if (auto refusal = refusalOfCodeText(values.at(CodeField), CodeTextRole::Code)) {
        return tk::InputRefusal{CodeField, *refusal};
    }
    if (auto refusal = refusalOfCodeText(values.at(NameField), CodeTextRole::Name)) {
        return tk::InputRefusal{NameField, *refusal};
    }
    return std::nullopt;
}

std::string captionOf(const std::optional<DealOfCode>& deal) {
    std::string caption = "Quendelhof";
    if (deal) {
        // The separator is an en dash, U+2013, written as a universal character name.
        caption += " \u2013 " + tidyWhiteSpace(deal->code) + ", " + tidyWhiteSpace(deal->name) +
                   ", Zug " + std::to_string(deal->number);
    }
    return caption;
}

namespace {

// The pile whose bonus slots hold the card, if any.
std::optional<std::size_t> pileWithBonusCard(const CardTable& table, std::uint16_t card) {
    // Piles and slots are counted from 1, and the bonus slots run from FirstBonusSlot to
    // SlotsPerPile; the first pile in order that holds the card wins.
    for (std::size_t p = 1; p <= PileCount; ++p) {
        for (std::size_t s = FirstBonusSlot; s <= SlotsPerPile; ++s) {
            if (table.Piles[p][s] == card) {
                return p;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkLineOf(const DealOfCode& deal, const CardTable& table) {
    // Both the 2 and the 1 must lie on a pile; while either one is missing there is no line yet.
    const std::optional<std::size_t> two = pileWithBonusCard(table, 2);
    const std::optional<std::size_t> one = pileWithBonusCard(table, 1);
    if (!two || !one) {
        return std::nullopt;
    }
    return writeCheckLine(
        CheckLine{deal.code, deal.name, deal.number, *two, *one, sortedValuesOf(table)});
}

std::optional<std::string> noticeOfSentLine(tk::Sending how, const std::string& line) {
    switch (how) {
    case tk::Sending::Copied:
        // The line break is "\n\r", as in the window's other notices.
        return "Die Prüfzeile ist kopiert.\n\r" + line;
    case tk::Sending::Shared:
        return "Die Prüfzeile ist geteilt.\n\r" + line;
    case tk::Sending::Failed:
        return "Die Prüfzeile ließ sich nicht kopieren.\n\r" + line;
    case tk::Sending::Cancelled:
        break;
    }
    return std::nullopt;
}
