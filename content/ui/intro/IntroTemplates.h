#pragma once
// The two first-run screens: the welcome card (41102) and the task introduction (41103).
namespace cafe::content {

void RegisterInitialIntroductionScreenTemplate();
void RegisterInitialIntroductionTaskScreenTemplate();

}  // namespace cafe::content
