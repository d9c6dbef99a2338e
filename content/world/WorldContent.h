#pragma once
// Content of the cafe world: its templates register here, before the core framework fills every
// pool path still empty with a placeholder.
namespace cafe::content {

void RegisterWorldContent();

}  // namespace cafe::content
