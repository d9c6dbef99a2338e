#pragma once
// Registration of the pooled info labels' templates, one builder file each.
namespace cafe::content {

void RegisterPendingCircleTemplate();
void RegisterContainerBoxItemCountTemplate();
void RegisterContainerBoxContentsTemplate();
void RegisterTipBoxContentsTemplate();

}  // namespace cafe::content
