#include "screens/home_page.h"

#include "app/app_context.h"
#include "app/logging.h"
#include "app/screen_map.h"
#include "buttons/language_dropdown_button.h"
#include "platform/storage_access_policy.h"

#include <QPointer>

namespace vandrel {

HomePageState::HomePageState(AppContext& context)
    : PageState(context), m_languagePicker(new LanguageDropdownButtonState(
                              context, context.localization.languages(), this)),
      m_twitterUrl(context.links.twitter), m_instagramUrl(context.links.instagram),
      m_instagramAppUrl(context.links.instagramApp)
{
}

QStringList HomePageState::firstFramePictures() const
{
    const QString language = context().localization.language();
    QStringList pictures{QStringLiteral("oskel.png"),
                         QStringLiteral("prenna.png"),
                         language + QStringLiteral("_yildiz.png"),
                         m_languagePicker->selectedLocale() + QStringLiteral(".png"),
                         QStringLiteral("vandrel_logo.png"),
                         QStringLiteral("logo2.png"),
                         QStringLiteral("partners.png")};
    for (const QString& country : partnerCountries()) {
        pictures.append(country + QStringLiteral(".png"));
    }
    return pictures;
}

QStringList HomePageState::partnerCountries()
{
    return {QStringLiteral("tr"), QStringLiteral("lb"), QStringLiteral("fr"), QStringLiteral("pt"),
            QStringLiteral("ro")};
}

QCoro::Task<> HomePageState::handleTap()
{
    PlatformServices& platform = context().platform;
    if (!platform.isAndroid()) {
        navigateToScanPage();
        co_return;
    }

    QPointer<HomePageState> self(this);
    const int sdkLevel = co_await platform.deviceInfo->sdkLevel();
    if (!self) {
        co_return;
    }

    // Built apart from the co_await: g++ 12 miscompiles braced initialisers inside it.
    DialogRequest request;
    request.title = accessTitle;
    request.text = accessText;
    request.buttons = {{QStringLiteral("Decline"), false, {}},
                       {QStringLiteral("Accept"), true, {}}};
    const std::optional<QVariant> answer = co_await context().prompts.ask(std::move(request));
    if (!self || !answer || !answer->toBool()) {
        co_return;
    }

    const Permission permission = StorageAccessPolicy::forStartButton(sdkLevel);
    const PermissionStatus status = co_await platform.permissions->request(permission);
    if (!self) {
        co_return;
    }
    if (status == PermissionStatus::Granted) {
        navigateToScanPage();
    } else {
        showSnackBar();
    }
}

QCoro::Task<QString> HomePageState::launchUrl(QUrl link)
{
    UrlLauncher& launcher = *context().platform.urls;
    // The links are copied so the flow can finish even if the page goes meanwhile.
    const QUrl twitter = m_twitterUrl;
    const QUrl instagram = m_instagramUrl;
    const QUrl instagramApp = m_instagramAppUrl;

    if (co_await launcher.canOpen(link)) {
        co_await launcher.open(link);
        co_return QString();
    }
    if (link.host() == twitter.host()) {
        co_await launcher.open(twitter);
        co_return QString();
    }
    if (link.host() == instagram.host()) {
        co_await launcher.open(instagramApp);
        co_return QString();
    }
    const QString failure = launchFailure + link.toString();
    qCWarning(lcApp, "%s", qUtf8Printable(failure));
    co_return failure;
}

void HomePageState::tap()
{
    handleTap();
}

void HomePageState::launch(const QUrl& link)
{
    launchUrl(link);
}

void HomePageState::navigateToScanPage()
{
    navigate(context(), intent::StartScan{});
}

void HomePageState::showSnackBar()
{
    context().prompts.showSnackBar(noAccessText);
}

} // namespace vandrel
