#pragma once
// Registration of the widget kit's and the effects' UI templates, one builder file each.
namespace cafe::content {

void RegisterHandClickTemplate();
void RegisterInformMessageTemplate();
void RegisterChatDialogTemplate();

}  // namespace cafe::content
