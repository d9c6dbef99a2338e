#include "content/ui/UIContent.h"

#include "content/ui/widgets/WidgetTemplates.h"

namespace cafe::content {

void RegisterUIContent() {
    RegisterHandClickTemplate();
    RegisterInformMessageTemplate();
    RegisterChatDialogTemplate();
}

}  // namespace cafe::content
