#include "content/template/TemplateContent.h"

namespace cafe::content {

void RegisterTemplateContent() {
    RegisterConfirmDialogBoxTemplate();
    RegisterSpeedUpButtonTemplate();
    RegisterHandSimulatorTemplate();
    RegisterLayoutVerticalTemplate();
    RegisterProgressBarTemplates();
    RegisterChooseMultiplierTemplate();
    RegisterMapTemplates();
}

}  // namespace cafe::content
