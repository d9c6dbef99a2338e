#pragma once
// Templates of the user interface: the widget kit's pooled parts, the toast and speech-bubble
// looks, banners, labels, tab bars and overlays. Registered before the core placeholders, so
// these real templates take their item types.
namespace cafe::content {

void RegisterUIContent();
// The payment-error and what-to-do banners; the first copy registered survives scene loads.
void BuildPlayBanners();

}  // namespace cafe::content
