// The recipe licence, cafe service and section pages with their rows and cards.
#include "content/orderapp/manage/ManagePageBuilders.h"

#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe::content {

namespace {

using P = OrderAppParts;
using Tab = OrderAppDesigner::Tab;

std::string TabName(Tab t, const char* english) {
    if (!VQLocaleHandler::HasInstance()) return english;
    return VQLocaleHandler::Instance()->StringOf(t);
}

VQPfUIOrderAppPageBase* Plain(eng::Transform* area, Tab tab, const char* english) {
    return P::PlainPage(area, tab, TabName(tab, english),
                        P::Text("TextOrderAppPageSoon", "This part of the phone opens in a later update."));
}

}  // namespace

VQPfUIOrderAppPageBase* ManagePageBuilders::LicencePage(eng::Transform* area) {
    return Plain(area, Tab::Manage_License, "License");
}

VQPfUIOrderAppPageBase* ManagePageBuilders::CafeServicePage(eng::Transform* area) {
    return Plain(area, Tab::Manage_ServiceGrowth, "Service growth");
}

VQPfUIOrderAppPageBase* ManagePageBuilders::SectionPage(eng::Transform* area) {
    return Plain(area, Tab::Manage_AreaGrowth, "Area growth");
}

}  // namespace cafe::content
