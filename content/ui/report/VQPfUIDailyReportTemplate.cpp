// The daily report (40111): the day's counts and money on a dark ledger at the left, the five
// rated factors and the overall stars at the right, the host's word and the next-day button
// along the bottom.
#include <array>
#include <string>

#include "content/core/DesignerWire.h"
#include "content/director/tutorial/TutorialContentKit.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/dialogs/DialogKit.h"
#include "content/ui/report/ReportScreenKit.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/style/UIStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/report/VQPfUIDailyReport.h"
#include "game/ui/report/VQPfUIDailyReportReviewItemFinalRating.h"

namespace {

// The order of rows is fixed: customers, sales, menu variety, cafe size, decoration. The builder
// fills it by index and Set reads it by index, so both must change together.
struct ReportParts {
    std::array<cafe::VQPfUIDailyReportReviewItem*, 5> rows{};
    cafe::VQPfUIStarProgress* overall = nullptr;
    eng::Text* customers = nullptr;
    eng::Text* customersDetail = nullptr;
    eng::Text* income = nullptr;
    eng::Text* expense = nullptr;
    eng::Text* overpaidTitle = nullptr;
    eng::Text* overpaid = nullptr;
    eng::Text* profit = nullptr;
    eng::Image* bubble = nullptr;
    eng::Text* chat = nullptr;
    cafe::VQPfUISimpleButton* nextDay = nullptr;
};

}  // namespace

template <>
struct eng::Designer<struct DailyReportTag> {
    // The factor stored here tells the row which rating it stands for, while the text and stars
    // are the parts it shows.
    static void Row(cafe::VQPfUIDailyReportReviewItem& row, eng::Transform* pivot,
                    cafe::DescriptorElement::VQCafeRatingFactorType factor, eng::Text* name,
                    cafe::VQPfUIStarProgress* stars) {
        row._pivot = pivot;
        row._cafeRatingFactorType = factor;
        row._textRatingFactorName = name;
        row._progressStar = stars;
    }
    // Each member pointer is followed by its value. The rows are matched by position, rows[0] as
    // total customers up to rows[4] as decoration, so reordering the factors in the builder
    // without changing this list would wire rows to the wrong members.
    static void Set(cafe::VQPfUIDailyReport& d, const ReportParts& p) {
        using D = cafe::VQPfUIDailyReport;
        cafe::content::Wire(d, &D::_reviewItemTotalCustomer, p.rows[0], &D::_reviewItemTotalSales, p.rows[1],
                            &D::_reviewItemMenuVariety, p.rows[2], &D::_reviewItemCafeSize, p.rows[3],
                            &D::_reviewItemCafeDecoration, p.rows[4], &D::_progressRating, p.overall,
                            &D::_textTotalCustomer, p.customers, &D::_textTotalCustomerDetail, p.customersDetail,
                            &D::_textTotalIncome, p.income, &D::_textTotalExpense, p.expense,
                            &D::_textChangeOverpaidTitle, p.overpaidTitle, &D::_textChangeOverpaid, p.overpaid,
                            &D::_textProfit, p.profit, &D::_imageCharacterChatDialog, p.bubble,
                            &D::_textCharacterChat, p.chat, &D::_btnStartNextDay, p.nextDay);
    }
};

namespace cafe::content {

namespace {

using S = UIStyle;
using Factor = DescriptorElement::VQCafeRatingFactorType;

constexpr eng::Color kLedger{0.20f, 0.15f, 0.21f, 1};
constexpr eng::Color kLedgerInk{0.93f, 0.89f, 0.84f, 1};

// Makes one line of the ledger from two labels at the same height and returns the value label,
// which starts empty. The title is left-aligned from -310 and the value right-aligned to 320, so
// figures of different lengths line up at the right edge of the 700-wide strip.
eng::Text* LedgerLine(const char* name, eng::Transform* ledger, std::string_view title, float y,
                      eng::Text** titleOut = nullptr) {
    eng::Text* t = S::Label(std::string(name) + "Title", ledger, title, S::kTextBody, {-90, y}, {440, 48},
                            kLedgerInk, false, eng::TextAnchor::MiddleLeft);
    // Filled in for the overpaid line alone, whose title the screen also holds; the other titles
    // are fixed once built.
    if (titleOut) *titleOut = t;
    eng::Text* value = S::Label(name, ledger, "", S::kTextBody, {190, y}, {260, 48}, S::kWhite, true,
                                eng::TextAnchor::MiddleRight);
    return value;
}

}  // namespace

void RegisterDailyReportTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIDailyReport, [](eng::Transform* parent) {
        // Holds back the creation callbacks until the lambda returns, by which time the rows and
        // the report have been wired.
        eng::BuildScope scope;
        DialogFrame f = ReportScreenKit::Frame("VQPfUIDailyReport", parent, {1560, 960},
                                               LocalizedOr("TextDailyReport", "Today's review"));
        eng::Transform* p = f.panel;
        ReportParts parts;

        // The ledger: light text on a dark strip, so a white zero and a red cost both read.
        eng::Image* ledger = eng::UIFactory::CreateImage("Ledger", p, {-380, 50}, {700, 560});
        // The same sprite and slicing that S::Inset uses, tinted dark by the colour set below.
        ledger->SetSprite(S::Sprite("Sprites/UI/PanelInset"));
        ledger->SetType(eng::Image::Type::Sliced);
        ledger->SetColor(kLedger);
        ledger->SetRaycastTarget(false);
        // The lines are children of the strip, so their heights count from its centre, which lies
        // 50 above the panel's. The customers line at 220 is therefore at 270 in the panel.
        eng::Transform* l = ledger->transform();
        parts.customers = LedgerLine("TotalCustomer", l, LocalizedOr("TextTotalCustomer", "Customers"), 220);
        parts.customersDetail = S::Label("TotalCustomerDetail", l, "", S::kTextSmall, {0, 168}, {620, 40},
                                         kLedgerInk, false, eng::TextAnchor::MiddleLeft);
        parts.income = LedgerLine("TotalIncome", l, LocalizedOr("TextTotalIncome", "Income"), 100);
        parts.expense = LedgerLine("TotalExpense", l, LocalizedOr("TextTotalExpense", "Expenses"), 30);
        // Built with an empty title, and the title label is handed out so that the report can
        // reach the caption as well as the amount.
        parts.overpaid = LedgerLine("ChangeOverpaid", l, "", -40, &parts.overpaidTitle);
        // Income, expenses, overpaid change, this rule and profit follow at 100, 30, -40, -110 and
        // -180, an even step of 70. A line added between them means moving the ones below.
        eng::Image* rule = eng::UIFactory::CreateImage("Rule", l, {0, -110}, {620, 4});
        rule->SetSprite(S::Sprite("Sprites/UI/White"));
        rule->SetColor(kLedgerInk);
        rule->SetRaycastTarget(false);
        parts.profit = LedgerLine("Profit", l, LocalizedOr("TextProfit", "Profit"), -180);
        // Profit alone accepts markup in its text, and it is enlarged here because LedgerLine
        // builds each value at body size.
        parts.profit->SetSupportRichText(true);
        parts.profit->SetFontSize(S::kTextButton);

        // The rated factors, one row each, then the overall rating.
        const std::array<Factor, 5> factors{Factor::TotalCustomer, Factor::TotalSales, Factor::MenuVariety,
                                            Factor::CafeSize, Factor::CafeDecoration};
        // The factor's own term, which the row also shows once the report fills in.
        const std::array<std::string, 5> names{
            LocalizedOr("TextTotalCustomer", "Customers"), LocalizedOr("TextTotalSales", "Sales"),
            LocalizedOr("TextMenuVariety", "Menu variety"), LocalizedOr("TextCafeSize", "Cafe size"),
            LocalizedOr("TextCafeDeco", "Decoration")};
        // Rows step down by 78 from 290, giving 290, 212, 134, 56 and -22. At 72 high they leave
        // gaps of 6, and the last ends at -58, above the final rating whose top is at -75. The
        // same index picks the factor, its name and the slot in parts.rows.
        for (size_t i = 0; i < factors.size(); ++i) {
            const float y = 290 - float(i) * 78;
            auto* row = eng::UIFactory::CreateRect("ReviewItem" + std::to_string(i + 1), p, {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {380, y}, {700, 72});
            eng::Text* name = S::Label("FactorName", row, names[i], S::kTextBody, {-190, 0}, {320, 56},
                                       S::kInk, false, eng::TextAnchor::MiddleLeft);
            // Five stars of 56 with gaps of 8.4 make 313.6, so they span about 13 to 327 in the
            // row, clear of the name box that ends at -30.
            VQPfUIStarProgress* stars = S::Stars("Stars", row, {170, 0}, 5, 56);
            auto* item = row->gameObject()->AddComponent<VQPfUIDailyReportReviewItem>();
            // The row's own rect is passed as its pivot, so whatever is done to the pivot moves
            // the name and stars together.
            eng::Designer<DailyReportTag>::Row(*item, row, factors[i], name, stars);
            parts.rows[i] = item;
        }
        auto* final =
            eng::UIFactory::CreateRect("FinalRating", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {380, -150}, {700, 150});
        // Nothing is wired into this component here. The stars below it go to the report itself
        // through parts.overall.
        final->gameObject()->AddComponent<VQPfUIDailyReportReviewItemFinalRating>();
        S::Label("FinalRatingTitle", final, LocalizedOr("TextCafeRating", "Cafe rating"), S::kTextBody,
                 {0, 50}, {600, 48}, S::kMuted, true);
        // At 96 a star the strip is 537.6 wide. It reaches up to 22 and the title's box comes down
        // to 26, so larger stars would run into the title.
        parts.overall = S::Stars("OverallStars", final, {0, -26}, 5, 96);

        // The host's word on the day, and the way on to tomorrow.
        S::Icon("Host", p, "Sprites/Icons/Staff/Barista1", {-680, -350}, {150, 150});
        // Along the bottom the host ends at -605, the bubble covers -570 to 70 and the button
        // starts at 270, all centred at height -350.
        parts.bubble = eng::UIFactory::CreateImage("ChatBubble", p, {-250, -350}, {640, 130});
        parts.bubble->SetSprite(S::Sprite("Sprites/UI/Bubble"));
        parts.bubble->SetType(eng::Image::Type::Sliced);
        parts.bubble->SetRaycastTarget(false);
        // A child of the bubble, so the words move and hide with it.
        parts.chat = S::Label("CharacterChat", parts.bubble->transform(), "", S::kTextBody, {0, 0},
                              {600, 110}, S::kInk);
        parts.nextDay =
            S::Button("StartNextDay", p, S::Face::Primary, LocalizedOr("TextStartNextDay", "Next day"),
                      {500, -350}, {460, 116}, "Sprites/UI/Symbols/Energy");

        auto* report = ReportScreenKit::AddScreen<VQPfUIDailyReport>(f);
        // Runs after all the parts exist, since ReportParts is read once here and later changes to
        // it would not reach the report.
        eng::Designer<DailyReportTag>::Set(*report, parts);
        return report;
    });
}

}  // namespace cafe::content
