/*
 * Fans one call out to ten registration functions; a newly written template is reached through
 * this entry point only once its call is added.
 */
#include "content/template/TemplateContent.h"

namespace cafe::content {

void RegisterTemplateContent() {
    RegisterConfirmDialogBoxTemplate();
    RegisterSpeedUpButtonTemplate();
    RegisterHandSimulatorTemplate();
    RegisterLayoutVerticalTemplate();
    RegisterProgressBarTemplate();
    RegisterProgressBarExSliderTemplate();
    RegisterChooseMultiplierTemplate();
    RegisterRoadPieceTemplate();
    RegisterEnvironmentTemplates();
    RegisterPlayerCharacterTemplate();
}

}  // namespace cafe::content
