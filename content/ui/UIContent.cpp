/*
 * Runs the registrations of the user interface's templates in one call, from the hand click to the
 * HUD. The banner and checkout calls store builders under their pool item types, so no widget is
 * made at this point.
 */
#include "content/ui/UIContent.h"

#include "content/ui/banners/BannerTemplates.h"
#include "content/ui/checkout/CheckoutTemplates.h"
#include "content/ui/dialogs/DialogTemplates.h"
#include "content/ui/hud/HudTemplates.h"
#include "content/ui/intro/IntroTemplates.h"
#include "content/ui/overlays/OverlayTemplates.h"
#include "content/ui/report/ReportTemplates.h"
#include "content/ui/settings/SettingsTemplates.h"
#include "content/ui/widgets/WidgetTemplates.h"

namespace cafe::content {

// A new pooled UI template needs its call added here. The play scene's banners are not in the
// list, because BuildPlayBanners creates them directly without a template.
void RegisterUIContent() {
    RegisterHandClickTemplate();
    RegisterInformMessageTemplate();
    RegisterChatDialogTemplate();
    RegisterPendingCircleTemplate();
    RegisterContainerBoxItemCountTemplate();
    RegisterContainerBoxContentsTemplate();
    RegisterTipBoxContentsTemplate();
    RegisterTargetIndicatorTemplate();
    RegisterSceneFadeTemplate();
    RegisterCheckoutCardTemplate();
    RegisterCheckoutCashTemplate();
    RegisterCashItemTemplate();
    RegisterDialogTemplates();
    RegisterReportTemplates();
    RegisterSettingTemplate();
    RegisterInitialIntroductionScreenTemplate();
    RegisterInitialIntroductionTaskScreenTemplate();
    RegisterHudTemplates();
}

}  // namespace cafe::content
