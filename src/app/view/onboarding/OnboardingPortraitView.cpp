/*
 * Maps the onboarding paths to their screens and opens on "intro". The screens call the host
 * methods that this view implements, and those either go to one of these paths or dispatch a
 * signal, so a path changed here must change there too.
 */
#include "app/view/onboarding/OnboardingPortraitView.h"

#include "app/model/analytics/AnalyticsManager.h"
#include "app/view/onboarding/CreateAccountScreen.h"
#include "app/view/onboarding/LoginScreen.h"
#include "app/view/onboarding/PasswordForgotConfirmScreen.h"
#include "app/view/onboarding/PasswordForgotScreen.h"
#include "app/view/onboarding/PresentationScreen.h"

namespace kz {

OnboardingPortraitView::OnboardingPortraitView() {
    navigator.setRoute<PresentationScreen>("intro");
    navigator.setRoute<LoginScreen>("intro/login");
    navigator.setRoute<CreateAccountScreen>("intro/create");
    navigator.setRoute<PasswordForgotScreen>("intro/forget");
    navigator.setRoute<PasswordForgotConfirmScreen>("intro/forget_confirm");
}

void OnboardingPortraitView::showFirstScreen() {
    navigator.goTo("intro");
}

void OnboardingPortraitView::onNavigate() {
    // Opening the log-in form, for instance, logs "Onboarding: intro/login".
    AnalyticsManager::logEvent("Onboarding: " + navigator.getCurrentRoute());
}

}  // namespace kz
