/*
 * Tests the card table window's dealing from a code and name: F3 opens an input box for them, each
 * later click on the deal button deals the next table of that code, F4 checks a check line and
 * lays its table, and F5 copies the line once both bonus cards lie. pressWithBox keeps an
 * InputBoxScript alive across one key press, so the box that comes up during the press is read,
 * filled in and closed inside it. Expected tables come from dealFromCode directly, so a window
 * deal can be compared with the code's nth deal without writing out its cards. A parameterised
 * suite checks that refused input keeps the box open, and noticeOfSentLine is tested on its own at
 * the end.
 */
#include "WindowFixture.h"

#include "InputBoxScript.h"

#include "CodeDeal.h"
#include "CodeDeals.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using tk::testing::InputBoxView;

// The check line of the code's first deal once the 2 lies on pile 3 and the 1 on pile 5; its
// fields are separated by the middle dot that the refused-input cases forbid inside a code.
const std::string TheLine = "Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · "
                            "2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16";
// The memo's lines once both bonus cards of the line lie.
const Lines TheValues{"9", "12", "14", "14", "15", "16"};
const std::string CaptionOfDealOne = "Quendelhof \u2013 Eberesche, Grauwolf, Zug 1";

// Code Eberesche, name Grauwolf, deal 1, before the bonus cards; J is the wild card.
using Piles = std::vector<std::vector<std::uint16_t>>;
// Six piles of three cards each, as slots 1 to 3 of piles 1 to PileCount hold them.
const Piles DealOne{{6, 4, 6}, {2, 1, 6}, {5, 3, 7}, {3, 5, 4}, {3, 6, 4}, {5, 4, 5}};

// Reads only slots 1 to 3 of piles 1 to PileCount, so slot 0 and the bonus slots are left out and
// a table compares equal to DealOne both before and after its bonus cards are placed.
Piles dealtPilesOf(const CardTable& table) {
    Piles piles;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        piles.push_back({table.Piles[p][1], table.Piles[p][2], table.Piles[p][3]});
    }
    return piles;
}

// Deals the code straight, without the window, to give the expected table of its deal number
// `deal`.
Piles dealtPilesOf(const std::string& code, const std::string& name, std::uint32_t deal) {
    return dealtPilesOf(dealFromCode(code, name, deal));
}

// What a person does in the box that comes up: the texts typed into its fields, then a key or
// a button.
struct BoxSteps {
    std::vector<std::string> typed; // one text a field, in order; none leaves the fields alone
    // Called after the texts are typed; when empty, the steps close nothing themselves.
    std::function<void(const tk::ShownInputBox&)> close;
};

// Field i gets typed[i]; with fewer texts than fields the remaining fields keep their values.
void typeAll(const tk::ShownInputBox& box, const std::vector<std::string>& typed) {
    for (std::size_t i = 0; i < typed.size(); ++i) {
        tk::testing::typeIntoField(box, i, typed[i]);
    }
}

void pressOk(const tk::ShownInputBox& box) {
    tk::testing::clickInputBoxButton(box, "OK");
}

class CodeDeal : public CardTableWindow {
protected:
    void SetUp() override {
        writePictureSet();
        start();
    }

    // The key, with each input box that comes up filled in and closed as the steps say; returns
    // what the first box showed when it came up.
    InputBoxView pressWithBox(tk::KeyCode key, const BoxSteps& steps) {
        // Each box the script sees overwrites this, so it holds the first box only because the
        // check below allows exactly one.
        InputBoxView seen;
        InputBoxScript script([&](const tk::ShownInputBox& box) {
            seen = tk::testing::readInputBox(box);
            typeAll(box, steps.typed);
            if (steps.close) {
                steps.close(box);
            }
        });
        // The press must happen while the script is alive, since the box comes up and is closed
        // inside it.
        press(key);
        EXPECT_EQ(script.shown(), 1);
        return seen;
    }

    // F3, both fields typed, then OK.
    void enterCode(const std::string& code, const std::string& name) {
        pressWithBox(tk::vk::F3, {{code, name}, pressOk});
    }

    // F4 with the line typed into its single field, then OK.
    void checkLine(const std::string& line) { pressWithBox(tk::vk::F4, {{line}, pressOk}); }

    void deal() { click(form_->Button1); }

    // The 2 on pile 3 and the 1 on pile 5, each a click on its pile.
    void placeBonusCardsOfTheLine() {
        click(form_->Image3);
        click(form_->Image5);
    }
};

// Nothing typed and Abbrechen: no message box follows, and the focus goes back to the deal button.
TEST_F(CodeDeal, F3OpensTheCodeBoxWithItsTwoEmptyFieldsOkAndAbbrechen) {
    const InputBoxView seen = pressWithBox(
        tk::vk::F3,
        {{}, [](const auto& box) { tk::testing::clickInputBoxButton(box, "Abbrechen"); }});

    EXPECT_EQ(seen.title, "Zug mit Code");
    ASSERT_EQ(seen.fields.size(), 2U);
    EXPECT_EQ(seen.fields[0].label, "Code");
    EXPECT_EQ(seen.fields[0].value, "");
    EXPECT_EQ(seen.fields[1].label, "Name");
    EXPECT_EQ(seen.fields[1].value, "");
    EXPECT_EQ(seen.buttons, (Lines{"OK", "Abbrechen"}));
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(focused(), form_->Button1);
}

// With the focus in the memo, F3 still opens the box rather than being typed.
TEST_F(CodeDeal, TheBoxComesUpFromTheTextBoxToo) {
    click(form_->Memo1);
    const InputBoxView seen = pressWithBox(tk::vk::F3, {});
    EXPECT_EQ(seen.title, "Zug mit Code");
}

// Entering a code leaves the caption alone until the first deal; the bonus-card notices come as
// they do without a code.
TEST_F(CodeDeal, DealsTheCodesFirstTableWithItsCaptionAndTheBonusCardsAsEver) {
    enterCode("Eberesche", "Grauwolf");
    EXPECT_EQ(form_->caption(), "Quendelhof");

    deal();
    EXPECT_EQ(dealtPilesOf(table_), DealOne);
    EXPECT_EQ(form_->caption(), CaptionOfDealOne);
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfTwo});

    placeBonusCardsOfTheLine();
    EXPECT_EQ(boxes_.texts(), (Lines{NoticeOfTwo, NoticeOfOne}));
    EXPECT_EQ(memoLines(), TheValues);
    EXPECT_EQ(boxes_.boxes().front().title, "Quendelhof");
}

// Spaces around the code and the case of the name do not change the deal, though the caption shows
// the name as typed; the box keeps the untrimmed code, and OK on it starts again at deal 1.
TEST_F(CodeDeal, EachDealIsTheNextOfTheCodeAndTheSameCodeAgainStartsAtOne) {
    enterCode("  Eberesche ", "GRAUWOLF");
    deal();
    EXPECT_EQ(dealtPilesOf(table_), DealOne);
    EXPECT_EQ(form_->caption(), "Quendelhof \u2013 Eberesche, GRAUWOLF, Zug 1");
    deal();
    EXPECT_EQ(dealtPilesOf(table_), dealtPilesOf("Eberesche", "Grauwolf", 2));
    EXPECT_EQ(form_->caption(), "Quendelhof \u2013 Eberesche, GRAUWOLF, Zug 2");

    // The box shows the code and name entered; OK with them starts again.
    const InputBoxView seen = pressWithBox(tk::vk::F3, {{}, pressOk});
    EXPECT_EQ(seen.fields.at(0).value, "  Eberesche ");
    EXPECT_EQ(seen.fields.at(1).value, "GRAUWOLF");
    deal();
    EXPECT_EQ(dealtPilesOf(table_), DealOne);
    EXPECT_EQ(form_->caption(), "Quendelhof \u2013 Eberesche, GRAUWOLF, Zug 1");
}

// Escape throws away what was typed, so the next deal is deal 2 of the earlier code.
TEST_F(CodeDeal, AbbrechenKeepsTheCodeAndItsCount) {
    enterCode("Eberesche", "Grauwolf");
    deal();
    pressWithBox(tk::vk::F3, {{"Alte Eiche", "Ölbaum Ühü"}, [](const auto& box) {
                                  tk::testing::pressInInputBox(box, tk::vk::Escape);
                              }});
    deal();
    EXPECT_EQ(dealtPilesOf(table_), dealtPilesOf("Eberesche", "Grauwolf", 2));
}

TEST_F(CodeDeal, AnEmptyCodeGoesBackToTheClock) {
    enterCode("Eberesche", "Grauwolf");
    deal();
    // An empty code with OK is accepted and leaves code dealing, unlike a code of spaces, which is
    // refused.
    enterCode("", "Grauwolf");
    useCoin(1); // the start order: piles 1,2,3 / 3,3,4 / ...
    deal();
    EXPECT_EQ(dealtPilesOf(table_),
              (Piles{{1, 2, 3}, {3, 3, 4}, {4, 4, 4}, {5, 5, 5}, {5, 6, 6}, {6, 6, 7}}));
    EXPECT_EQ(form_->caption(), "Quendelhof");
}

// name names the test case; field is the index of the field that should hold the focus after the
// refusal.
struct Refused {
    const char* name;
    std::string code;
    std::string nameField;
    std::string refusal;
    std::size_t field;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

class CodeRefused : public CodeDeal, public testing::WithParamInterface<Refused> {};

// Return presses OK; the box must still be open afterwards to be read, and Abbrechen then closes
// it.
TEST_P(CodeRefused, KeepsTheBoxOpenWithTheReasonAndTheFocusInItsField) {
    const Refused& refused = GetParam();
    std::optional<InputBoxView> afterOk;
    bool openAfterOk = false;
    pressWithBox(tk::vk::F3, {{refused.code, refused.nameField}, [&](const auto& box) {
                                  tk::testing::pressInInputBox(box, tk::vk::Return);
                                  openAfterOk = tk::testing::inputBoxIsOpen(box);
                                  afterOk = tk::testing::readInputBox(box);
                                  tk::testing::clickInputBoxButton(box, "Abbrechen");
                              }});

    EXPECT_TRUE(openAfterOk);
    ASSERT_TRUE(afterOk);
    EXPECT_EQ(afterOk->refusal, refused.refusal);
    EXPECT_EQ(afterOk->focusedField, std::optional<std::size_t>(refused.field));
    // A refusal shows its reason inside the box, not as a message box, and after the cancel the
    // next deal is no code deal.
    EXPECT_TRUE(boxes_.boxes().empty());
    useCoin(1);
    deal();
    EXPECT_EQ(form_->caption(), "Quendelhof");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodeRefused,
    testing::Values(Refused{"CodeOfSpaces", "   ", "Grauwolf", "Der Code ist leer.", 0},
                    Refused{"EmptyName", "Eberesche", "", "Der Name ist leer.", 1},
                    Refused{
                        "MiddleDotInTheCode", "Eber·esche", "Grauwolf",
                        "Der Code darf keinen Mittelpunkt (·) enthalten, er trennt die Felder der "
                        "Prüfzeile.",
                        0},
                    Refused{"LongName", "Eberesche", std::string(65, 'w'),
                            "Der Name ist länger als 64 Zeichen.", 1}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

// Before both bonus cards lie, F5 only explains and leaves the clipboard empty; afterwards it
// copies the line and shows it beneath the notice, with the focus kept on the deal button.
TEST_F(CodeDeal, F5CopiesTheCheckLineOnceBothBonusCardsLie) {
    enterCode("Eberesche", "Grauwolf");
    deal();
    tk::testing::clearClipboard();
    boxes_.clear();

    press(tk::vk::F5);
    EXPECT_EQ(boxes_.texts(), Lines{"Die Prüfzeile ist fertig, sobald die 2 und die 1 liegen."});
    EXPECT_EQ(tk::testing::clipboardText(), "");

    placeBonusCardsOfTheLine();
    boxes_.clear();
    press(tk::vk::F5);
    EXPECT_EQ(tk::testing::clipboardText(), TheLine);
    EXPECT_EQ(boxes_.texts(), Lines{"Die Prüfzeile ist kopiert.\n" + TheLine});
    EXPECT_EQ(focused(), form_->Button1);
}

// Without a code even a table with both piles clicked gives F5 nothing to copy or say.
TEST_F(CodeDeal, F5DoesNothingWithoutACode) {
    useCoin(1);
    deal();
    click(form_->Image1);
    click(form_->Image2);
    tk::testing::clearClipboard();
    boxes_.clear();

    press(tk::vk::F5);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(tk::testing::clipboardText(), "");
}

// A line that holds lays its table, including the bonus slots, fills the memo and sets the caption
// as if the code had dealt it.
TEST_F(CodeDeal, F4ShowsTheVerdictAndPutsTheTableOfALineThatHoldsBehindIt) {
    useCoin(1);
    const InputBoxView seen = pressWithBox(
        tk::vk::F4,
        {{TheLine}, [](const auto& box) { tk::testing::pressInInputBox(box, tk::vk::Return); }});

    EXPECT_EQ(seen.title, "Zug prüfen");
    ASSERT_EQ(seen.fields.size(), 1U);
    EXPECT_EQ(seen.fields[0].label, "Prüfzeile");
    EXPECT_EQ(boxes_.texts(), Lines{"Die Prüfzeile stimmt.\nZug 1 für Grauwolf mit Code "
                                    "Eberesche: 9, 12, 14, 14, 15, 16."});
    EXPECT_EQ(dealtPilesOf(table_), DealOne);
    EXPECT_EQ(table_.Piles[3][FirstBonusSlot], 2);
    EXPECT_EQ(table_.Piles[5][FirstBonusSlot], 1);
    EXPECT_EQ(memoLines(), TheValues);
    EXPECT_EQ(form_->caption(), CaptionOfDealOne);

    // The checked table's line is the one that was checked.
    tk::testing::clearClipboard();
    press(tk::vk::F5);
    EXPECT_EQ(tk::testing::clipboardText(), TheLine);

    // Without a code of the player's own the next table is the clock's again.
    deal();
    EXPECT_EQ(form_->caption(), "Quendelhof");
    EXPECT_EQ(dealtPilesOf(table_).front(), (std::vector<std::uint16_t>{1, 2, 3}));
}

// Checking a line does not replace the player's code or reset its count, so the next deal is deal
// 2 of their code.
TEST_F(CodeDeal, ACheckLeavesThePlayersCodeAsItWas) {
    enterCode("Alte Eiche", "Ölbaum Ühü");
    deal();
    checkLine(TheLine);
    deal();
    EXPECT_EQ(dealtPilesOf(table_), dealtPilesOf("Alte Eiche", "Ölbaum Ühü", 2));
    EXPECT_EQ(form_->caption(), "Quendelhof \u2013 Alte Eiche, Ölbaum Ühü, Zug 2");
}

// "Zug 0" makes the line unreadable at its 4th field; the dealt table stays as it was and no
// caption is set.
TEST_F(CodeDeal, TheVerdictOnALineThatDoesNotHoldLeavesTheTableAsItIs) {
    useCoin(1);
    deal();
    boxes_.clear();
    const CardTable before = table_;
    checkLine("Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 0 · "
              "2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16");

    ASSERT_EQ(boxes_.texts().size(), 1U);
    EXPECT_EQ(boxes_.texts().front(),
              "Die Prüfzeile ist unlesbar.\nDas 4. Feld sollte „Zug N“ lauten (N eine ganze "
              "Zahl ab 1), es lautet „Zug 0“.");
    EXPECT_EQ(dealtPilesOf(table_), dealtPilesOf(before));
    EXPECT_EQ(form_->caption(), "Quendelhof");
}

} // namespace

namespace {

// A line that went out is told with the line beneath, so that it can be read off the notice
// when it went nowhere; a share sheet closed without sending is no news.
TEST(SentCheckLine, IsToldByHowItWentOn) {
    const std::string line = "Quendelhof-Prüfzeile 1 · Code A";
    // The notices here break with LF then CR, and Cancelled yields no notice at all.
    const std::vector<std::pair<tk::Sending, std::optional<std::string>>> cases{
        {tk::Sending::Copied, "Die Prüfzeile ist kopiert.\n\r" + line},
        {tk::Sending::Shared, "Die Prüfzeile ist geteilt.\n\r" + line},
        {tk::Sending::Failed, "Die Prüfzeile ließ sich nicht kopieren.\n\r" + line},
        {tk::Sending::Cancelled, std::nullopt},
    };
    for (const auto& [how, notice] : cases) {
        EXPECT_EQ(noticeOfSentLine(how, line), notice);
    }
}

} // namespace
