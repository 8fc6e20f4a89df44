#include "screens/list_screen.h"

#include "app/app_context.h"
#include "app/file_search_service.h"
#include "app/logging.h"
#include "app/path_text.h"
#include "app/screen_map.h"
#include "app/system_open.h"
#include "platform/storage_access_policy.h"
#include "screens/photo_thumbnails.h"

#include <QCoroFuture>
#include <QPointer>

#include <array>

namespace vandrel {

namespace {

int nextScreenId()
{
    static int next = 0;
    return ++next;
}

QString fileNameOf(const std::filesystem::path& path)
{
    return displayText(path.filename());
}

} // namespace

// --- tiles ---------------------------------------------------------------------------------

ListTilesModel::ListTilesModel(ListScreenState& screen) : m_screen(screen) {}

int ListTilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_screen.files().size());
}

QVariant ListTilesModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount()) {
        return {};
    }
    switch (role) {
    case CaptionRole:
        return m_screen.caption(row);
    case SelectedRole:
        return m_screen.isSelected(row);
    case PhotoUrlRole:
        return m_screen.photoUrl(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTilesModel::roleNames() const
{
    return {{CaptionRole, "caption"}, {SelectedRole, "selected"}, {PhotoUrlRole, "photoUrl"}};
}

void ListTilesModel::resetAll()
{
    beginResetModel();
    endResetModel();
}

void ListTilesModel::selectionChanged(int first, int last)
{
    if (first <= last && last < rowCount()) {
        emit dataChanged(index(first), index(last), {SelectedRole});
    }
}

// --- state ---------------------------------------------------------------------------------

ListScreenState::ListScreenState(AppContext& context, ListMember member)
    : PageState(context), m_info(listMemberInfo(member)), m_screenId(nextScreenId()), m_tiles(*this)
{
    connect(this, &ListScreenState::selectionChanged, this, &ListScreenState::clearLinesChanged);
    connect(&context.localization, &Localization::languageChanged, this,
            &ListScreenState::clearLinesChanged);
}

ListScreenState::~ListScreenState()
{
    // A search still running stops soon; its result goes nowhere.
    m_cancel->store(true);
    PhotoThumbnails::forget(m_screenId);
}

QString ListScreenState::titleKey() const
{
    return QString::fromLatin1(m_info.titleKey.data(), qsizetype(m_info.titleKey.size()));
}

QString ListScreenState::noResultMessage() const
{
    return QString::fromLatin1(m_info.noResult.data(), qsizetype(m_info.noResult.size()));
}

QString ListScreenState::category() const
{
    const std::string_view name = categoryName(m_info.holds);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

int ListScreenState::selectedCount() const
{
    return static_cast<int>(m_selected.count());
}

bool ListScreenState::isSelected(int index) const
{
    return index >= 0 && m_selected.isSelected(static_cast<std::size_t>(index));
}

void ListScreenState::toggleSelection(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_selected.size()) {
        return;
    }
    m_selected.toggle(static_cast<std::size_t>(index));
    m_tiles.selectionChanged(index, index);
    emit selectionChanged();
}

void ListScreenState::toggleSelectAll()
{
    m_selected.toggleSelectAll();
    m_tiles.selectionChanged(0, m_tiles.rowCount() - 1);
    emit selectionChanged();
}

void ListScreenState::openFile(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_files.size()) {
        return;
    }
    const FoundFile& file = m_files[static_cast<std::size_t>(index)];
    if (m_info.photo) {
        navigate(context(), intent::PreviewPhoto{file});
    } else {
        openInSystemApp(context(), file.path);
    }
}

std::array<std::vector<FoundFile>, 4> ListScreenState::handOver() const
{
    std::array<std::vector<FoundFile>, 4> lists;
    lists.at(static_cast<std::size_t>(m_info.handOver)) = m_selected.picked(m_files);
    return lists;
}

void ListScreenState::clearSelected()
{
    if (selectedCount() == 0) {
        return;
    }
    navigate(context(), intent::ReviewSelection{handOver()});
}

QStringList ListScreenState::clearLines() const
{
    const Localization& localization = context().localization;
    return clearButtonLines(m_info.twoLineClear, selectedCount(),
                            localization.text(QStringLiteral("clear")),
                            localization.text(QStringLiteral("doc_selected")));
}

QStringList clearButtonLines(bool twoLines, int count, const QString& clear,
                             const QString& selected)
{
    const QString number = QString::number(count);
    if (twoLines) {
        return {clear, number + QLatin1Char(' ') + selected};
    }
    return {clear + QStringLiteral(" (") + number + QStringLiteral(") ") + selected};
}

QUrl ListScreenState::photoUrl(int index) const
{
    return m_info.photo ? PhotoThumbnails::url(m_screenId, index) : QUrl();
}

QString ListScreenState::caption(int index) const
{
    const std::filesystem::path& path = m_files.at(static_cast<std::size_t>(index)).path;
    return m_info.caption == TileCaption::FileName ? fileNameOf(path) : displayText(path);
}

QStringList ListScreenState::filePaths() const
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_files.size()));
    for (const FoundFile& file : m_files) {
        texts.append(displayText(file.path));
    }
    return texts;
}

void ListScreenState::started()
{
    runSearch();
}

QCoro::Task<> ListScreenState::runSearch()
{
    QPointer<ListScreenState> self(this);
    if (m_info.storageAccess) {
        const bool granted = co_await storageAccessGranted();
        if (!self) {
            co_return;
        }
        if (!granted && StorageAccessPolicy::refusalStops(context().platform)) {
            // The spinner stays: without access there is nothing to show.
            context().prompts.show(DialogRequest{
                DialogRequest::Style::Plain,
                QStringLiteral("Permission Denied"),
                QStringLiteral("Please grant permission to access external storage and documents."),
                {{QStringLiteral("OK"), true, {}}}});
            co_return;
        }
    }
    const QFuture<SearchResult> future = context().search.start(m_info.holds, m_cancel);
    // Waited on as a plain future: one that was abandoned without a result must not be read.
    co_await QFuture<void>(future);
    if (!self || future.isCanceled() || future.resultCount() == 0) {
        co_return;
    }
    SearchResult result = future.result();
    if (result.cancelled) {
        co_return;
    }
    if (ruleFor(m_info.holds).logsAccessDenied) {
        for (const SkippedFolder& folder : result.stats.skipped) {
            qCDebug(lcSearch, "%s", accessDeniedLine(folder.path).c_str());
        }
    }
    setResult(std::move(result.files));
}

QCoro::Task<bool> ListScreenState::storageAccessGranted()
{
    PlatformServices& platform = context().platform;
    QPointer<ListScreenState> self(this);
    if (platform.isAndroid()) {
        const int sdk = co_await platform.deviceInfo->sdkLevel();
        if (!self) {
            co_return false;
        }
        if (StorageAccessPolicy::searchAsksAllFilesOnly(sdk)) {
            co_return co_await platform.permissions->request(Permission::ManageExternalStorage) ==
                PermissionStatus::Granted;
        }
    }
    // The first answer does not count; only the storage permission decides.
    co_await platform.permissions->request(Permission::ManageExternalStorage);
    if (!self) {
        co_return false;
    }
    co_return co_await platform.permissions->request(Permission::Storage) ==
        PermissionStatus::Granted;
}

void ListScreenState::setResult(std::vector<FoundFile> files)
{
    m_files = std::move(files);
    m_selected.resize(m_files.size());
    if (m_info.photo) {
        PhotoThumbnails::publish(m_screenId, m_files);
    }
    m_isLoading = false;
    m_tiles.resetAll();
    emit filePathsChanged();
    emit selectionChanged();
    emit isLoadingChanged();
    emit searchFinished();
}

std::unique_ptr<ListScreenState> makeListScreen(AppContext& context, ListMember member)
{
    return std::make_unique<ListScreenState>(context, member);
}

} // namespace vandrel
