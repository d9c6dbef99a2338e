#pragma once
// The settings screen (40001).
namespace cafe::content {

void RegisterSettingTemplate();

}  // namespace cafe::content
