#pragma once
// The publisher kit as content: its template "ZQManager" (hub first, then every manager, the
// settings panel and, in test builds, its debug window), its start before the first scene, and the
// gallery's "kit_settings".
#include <filesystem>

namespace cafe::content {

// Registers the template once and creates the kit when none lives yet.
void BootstrapKit();
// Registers the template (with the settings of the data folder in use).
void RegisterKitTemplate();
// The gallery's "kit_settings": the kit's settings panel, open.
void RegisterKitGalleryEntry();

}  // namespace cafe::content
