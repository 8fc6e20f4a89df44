#include "screens/third_screen_clear.h"

#include "app/app_context.h"
#include "app/logging.h"
#include "app/path_text.h"
#include "app/running_work.h"
#include "app/screen_map.h"
#include "clearing/carbon.h"
#include "clearing/file_size.h"
#include "clearing/safe_delete.h"
#include "platform/storage_access_policy.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

namespace vandrel {

namespace {

// Fixed English texts: these notifications are not part of the catalogue.
const QString failedText = QStringLiteral("Failed to delete files.");
const QString permissionText = QStringLiteral("Permission to delete files is required.");
const QString busyText = QStringLiteral("Deleting...");

// Takes the busy overlay down however the deletion step ends (also when the page goes away while it
// waits), so a run can never leave it covering the app.
class BusyOverlay {
public:
    BusyOverlay(Prompts& prompts, const QString& text) : m_prompts(prompts)
    {
        m_prompts.showBusy(text);
    }
    ~BusyOverlay() { m_prompts.hideBusy(); }
    BusyOverlay(const BusyOverlay&) = delete;
    BusyOverlay& operator=(const BusyOverlay&) = delete;

private:
    Prompts& m_prompts;
};

DialogRequest confirmationDialog(const Localization& localization)
{
    DialogRequest request;
    request.title = localization.text(QStringLiteral("confirm"));
    request.text = localization.text(QStringLiteral("sure"));
    request.buttons = {
        {localization.text(QStringLiteral("yes")), true, {}},
        {localization.text(QStringLiteral("no")), false, {}},
    };
    return request;
}

// The workers share the request and make the combined list themselves: with many files even
// joining the lists is too slow for the UI thread. (Kept out of the coroutines: g++ 12
// mishandled a lambda temporary inside a co_await expression here and freed the wrong object.)
QFuture<std::optional<std::vector<std::uint64_t>>>
measureOffThread(std::shared_ptr<const ClearingRequest> request)
{
    return QtConcurrent::run(
        [request = std::move(request)]() -> std::optional<std::vector<std::uint64_t>> {
            const RunningWork::Job job(runningWork(), WorkKind::Reading);
            std::vector<std::filesystem::path> paths;
            for (FoundFile& file : request->combinedList()) {
                paths.push_back(std::move(file.path));
            }
            MeasuredSizes measured = fileSizes(paths);
            if (measured.unmeasured) {
                // The run ends without a word on screen; the log says which file stopped it.
                qCWarning(lcClearing,
                          "no estimate, nothing asked or deleted: %s could not be measured (%s)",
                          qUtf8Printable(displayText(paths[*measured.unmeasured])),
                          measured.error.message().c_str());
                return std::nullopt;
            }
            return std::move(measured.sizes);
        });
}

// What became of one file of the combined list.
struct FileOutcome {
    std::filesystem::path path;
    RemoveResult result;
};

// Every file of the combined list with its outcome, in list order; all are attempted in any case.
QFuture<std::vector<FileOutcome>> removeOffThread(std::shared_ptr<const ClearingRequest> request)
{
    return QtConcurrent::run([request = std::move(request)] {
        // Confirmed by the user: an exit waits for it as long as it moves.
        RunningWork::Job job(runningWork(), WorkKind::Deleting);
        std::vector<FoundFile> files = request->combinedList();
        const std::vector<RemoveResult> results =
            removeListedFiles(files, [&job] { job.stepped(); });
        std::vector<FileOutcome> outcomes;
        outcomes.reserve(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            outcomes.push_back({std::move(files[i].path), results[i]});
        }
        return outcomes;
    });
}

// The user sees one notification for the whole run; the log says which file stayed and why.
void logFilesLeft(const std::vector<FileOutcome>& outcomes)
{
    for (const FileOutcome& file : outcomes) {
        if (file.result.outcome == RemoveOutcome::Removed) {
            continue;
        }
        QString line = displayText(file.path) + QStringLiteral(": ") +
                       QLatin1String(outcomeName(file.result.outcome));
        if (file.result.error) {
            line +=
                QStringLiteral(" (%1)").arg(QString::fromStdString(file.result.error.message()));
        }
        if (file.result.succeeded()) {
            qCInfo(lcClearing, "not removed, nothing to do: %s", qUtf8Printable(line));
        } else {
            qCWarning(lcClearing, "not removed: %s", qUtf8Printable(line));
        }
    }
}

// The cleaning dashboard's layout, with both tabs inert (the first plain black, the second grey), a
// green CLEAR and a faint Back.
DashboardLook clearingLook()
{
    DashboardLook look;
    look.currentTab = DashboardLook::noTab;
    look.inactiveTab = 1;
    look.clearRuns = true;
    look.backStyle = DashboardLook::BackStyle::Faint;
    return look;
}

} // namespace

ThirdPageClearState::ThirdPageClearState(AppContext& context, std::vector<FoundFile> selectedAudios,
                                         std::vector<FoundFile> selectedPhotos,
                                         std::vector<FoundFile> selectedVideos,
                                         std::vector<FoundFile> selectedDocuments)
    : DashboardState(context, cleaningDashboardCategories(), clearingLook()),
      m_request(std::make_shared<const ClearingRequest>(
          ClearingRequest{std::move(selectedAudios), std::move(selectedPhotos),
                          std::move(selectedVideos), std::move(selectedDocuments)}))
{
}

std::vector<FoundFile> ClearingRequest::combinedList() const
{
    std::vector<FoundFile> combined;
    combined.reserve(selectedAudios.size() + selectedPhotos.size() + selectedVideos.size() +
                     selectedDocuments.size());
    for (const auto* list :
         {&selectedAudios, &selectedPhotos, &selectedVideos, &selectedDocuments}) {
        combined.insert(combined.end(), list->begin(), list->end());
    }
    return combined;
}

void ThirdPageClearState::clear()
{
    // Each press is its own run; the task finishes by itself even if the page goes first.
    runClear();
}

void ThirdPageClearState::back()
{
    context().navigator.popPage(this);
}

QCoro::Task<> ThirdPageClearState::runClear()
{
    QPointer<ThirdPageClearState> self(this);
    const std::optional<double> estimate = co_await calculateCarbonFootprint();
    // A file that cannot be measured ends the run before anything is asked or deleted.
    if (!self || !estimate) {
        co_return;
    }
    const std::optional<bool> cleared = co_await deleteAllSelectedFiles();
    if (!self || !cleared) {
        co_return;
    }
    if (*cleared) {
        navigate(context(), intent::ShowThanks{*estimate});
    } else {
        context().prompts.showToast(failedText);
    }
}

QCoro::Task<std::optional<double>> ThirdPageClearState::calculateCarbonFootprint()
{
    // Reading thousands of sizes would stall the UI; only the result comes back to this thread.
    auto measuring = measureOffThread(m_request);
    const std::optional<std::vector<std::uint64_t>> sizes = co_await measuring;
    if (!sizes) {
        co_return std::nullopt;
    }
    co_return carbonFootprint(*sizes);
}

QCoro::Task<std::optional<bool>> ThirdPageClearState::deleteAllSelectedFiles()
{
    QPointer<ThirdPageClearState> self(this);
    // The context outlives every page, so the overlay can be taken down even if this page goes.
    AppContext& app = context();
    DialogRequest confirmation = confirmationDialog(app.localization);
    const std::optional<QVariant> answer = co_await app.prompts.ask(std::move(confirmation));
    if (!self || !answer) {
        co_return std::nullopt;
    }
    if (*answer != QVariant(true)) {
        co_return false;
    }

    BusyOverlay busy(app.prompts, busyText);
    // Each run joins the lists afresh, off the UI thread; the page may be gone by then.
    std::shared_ptr<const ClearingRequest> request = m_request;
    const bool newerAndroid = co_await isAndroid11OrHigher();
    if (!self) {
        co_return std::nullopt;
    }
    const Permission permission =
        newerAndroid ? Permission::ManageExternalStorage : Permission::Storage;
    const PermissionStatus status = co_await app.platform.permissions->request(permission);
    if (!self) {
        co_return std::nullopt;
    }
    if (StorageAccessPolicy::refusalStops(app.platform) && status != PermissionStatus::Granted) {
        app.prompts.showToast(permissionText);
        co_return false;
    }
    auto removing = removeOffThread(std::move(request));
    const std::vector<FileOutcome> outcomes = co_await removing;
    logFilesLeft(outcomes);
    co_return std::all_of(outcomes.begin(), outcomes.end(),
                          [](const FileOutcome& file) { return file.result.succeeded(); });
}

QCoro::Task<bool> ThirdPageClearState::isAndroid11OrHigher()
{
    const PlatformServices& platform = context().platform;
    if (!platform.isAndroid()) {
        co_return false;
    }
    const int sdk = co_await platform.deviceInfo->sdkLevel();
    co_return StorageAccessPolicy::deletionAsksAllFiles(sdk);
}

} // namespace vandrel
