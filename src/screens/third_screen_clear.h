#pragma once

#include "screens/dashboard_state.h"
#include "search/found_file.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace vandrel::testing {
struct StateAccess;
}

namespace vandrel {

// The files a list screen hands over, in four lists that are never changed afterwards.
struct ClearingRequest {
    std::vector<FoundFile> selectedAudios;
    std::vector<FoundFile> selectedPhotos;
    std::vector<FoundFile> selectedVideos;
    std::vector<FoundFile> selectedDocuments;

    // The four lists joined: audios, photos, videos, documents, each in its own order.
    std::vector<FoundFile> combinedList() const;
};

// The clearing screen: the dashboard layout with a green CLEAR, inert tabs and a faint Back. It
// holds the files a list screen handed over (never changed) and runs the estimate, the
// confirmation, the permission request and the deletion on each press of CLEAR.
class ThirdPageClearState : public DashboardState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a list screen")

public:
    ThirdPageClearState(AppContext& context, std::vector<FoundFile> selectedAudios,
                        std::vector<FoundFile> selectedPhotos,
                        std::vector<FoundFile> selectedVideos,
                        std::vector<FoundFile> selectedDocuments);

public slots:
    // Starts a run and returns at once; CLEAR stays enabled while runs are under way.
    void clear() override;
    // Closes this screen (only while it is the top page), showing the list screen again.
    void back() override;

private:
    friend struct testing::StateAccess;

    // One complete CLEAR run; each call is independent of any run still under way.
    QCoro::Task<> runClear();
    // Milligrams of CO2e that deleting the combined list avoids; std::nullopt when a file cannot
    // be measured. The sizes are read off the UI thread.
    QCoro::Task<std::optional<double>> calculateCarbonFootprint();
    // Confirms, obtains the permission and deletes: true when every deletion succeeded, false
    // when declined, refused or failed, std::nullopt when the dialog was dismissed.
    QCoro::Task<std::optional<bool>> deleteAllSelectedFiles();
    QCoro::Task<bool> isAndroid11OrHigher();

    // Shared read-only with the workers: a run joins and reads tens of thousands of paths, which
    // must not happen on the UI thread, and a worker may outlive the page.
    std::shared_ptr<const ClearingRequest> m_request;
};

} // namespace vandrel
