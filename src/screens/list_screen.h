#pragma once

#include "app/page_state.h"
#include "screens/list_members.h"
#include "search/found_file.h"
#include "selection/selection.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace vandrel::testing {
struct StateAccess;
}

namespace vandrel {

class ListScreenState;

// The tiles of a list screen, one row per found file; only visible rows are ever asked for.
class ListTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a list screen")

public:
    enum Role { CaptionRole = Qt::UserRole + 1, SelectedRole, PhotoUrlRole };

    explicit ListTilesModel(ListScreenState& screen);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void resetAll();
    void selectionChanged(int first, int last);

private:
    ListScreenState& m_screen;
};

// One category list screen: runs the member's search off the UI thread, shows the result as
// tiles, keeps the ticks, and hands the ticked files to the clearing screen.
class ListScreenState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the dashboards")
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString noResultMessage READ noResultMessage CONSTANT)
    // The search whose files the list shows, by its name ("photos", "big-videos"...).
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(bool photoTiles READ photoTiles CONSTANT)
    // The count, not the list: a binding on a list property copies every path into the engine.
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filePathsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QStringList clearLines READ clearLines NOTIFY clearLinesChanged)
    Q_PROPERTY(vandrel::ListTilesModel* tiles READ tiles CONSTANT)

public:
    ListScreenState(AppContext& context, ListMember member);
    ~ListScreenState() override;

    QUrl view() const override { return viewUrl("screens/ListScreen.qml"); }
    void started() override;

    QString titleKey() const;
    QString noResultMessage() const;
    QString category() const;
    bool photoTiles() const { return m_info.photo; }

    // The found paths as display texts, made from the native paths when asked: only the native
    // paths and their identities are kept, and a tile makes its own text.
    QStringList filePaths() const;
    int fileCount() const { return static_cast<int>(m_files.size()); }
    bool isLoading() const { return m_isLoading; }
    int selectedCount() const;
    bool isSelected(int index) const;
    ListTilesModel* tiles() { return &m_tiles; }

    Q_INVOKABLE void toggleSelection(int index);
    Q_INVOKABLE void toggleSelectAll();
    // The tile's second gesture: shows the file at `index` without ticking it, a photo on a page
    // of its own, any other file in the system's app for its type.
    Q_INVOKABLE void openFile(int index);
    // CLEAR: the ticked files, in result order, go to a new clearing screen on top of this one.
    Q_INVOKABLE void clearSelected();

    // The lines of the CLEAR button in the current language; they change with the ticks and
    // with the language.
    QStringList clearLines() const;

    // The picture of tile `index` for a photo member (decoded off the UI thread).
    QUrl photoUrl(int index) const;
    QString caption(int index) const;

signals:
    void filePathsChanged();
    void isLoadingChanged();
    void selectionChanged();
    void clearLinesChanged();
    // The search has ended and its result is shown (tests wait for it).
    void searchFinished();

private:
    friend class ListTilesModel;
    friend struct testing::StateAccess;

    // The clearing screen's four lists (audios, photos, videos, documents): the ticked files in
    // result order in this member's list, the other three empty.
    std::array<std::vector<FoundFile>, 4> handOver() const;
    const std::vector<FoundFile>& files() const { return m_files; }
    QCoro::Task<> runSearch();
    QCoro::Task<bool> storageAccessGranted();
    void setResult(std::vector<FoundFile> files);

    const ListMemberInfo& m_info;
    const int m_screenId;
    Selection m_selected; // one tick per found file, and the select-all state
    std::vector<FoundFile> m_files;
    bool m_isLoading = true;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    ListTilesModel m_tiles;
};

// The CLEAR label: "CLEAR (3) documents selected" on one line, or "CLEAR" above
// "3 documents selected" on two; the catalogue gives the two texts and fixes the rest.
QStringList clearButtonLines(bool twoLines, int count, const QString& clear,
                             const QString& selected);

// What the dashboards push for a category picture.
std::unique_ptr<ListScreenState> makeListScreen(AppContext& context, ListMember member);

} // namespace vandrel
