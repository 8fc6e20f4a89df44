#pragma once

#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/third_screen_clear.h"

#include <QCoroTask>
#include <QUrl>

#include <array>
#include <utility>
#include <vector>

namespace vandrel::testing {

// What the app keeps inside its states and flows, opened up for tests: the files behind a list,
// what it would hand over, and the flows as tasks a test can wait for.
struct StateAccess {
    static const std::vector<FoundFile>& files(const ListScreenState& list) { return list.m_files; }
    static std::array<std::vector<FoundFile>, 4> handOver(const ListScreenState& list)
    {
        return list.handOver();
    }
    static std::vector<FoundFile> combinedList(const ThirdPageClearState& page)
    {
        return page.m_request->combinedList();
    }
    static QCoro::Task<> runClear(ThirdPageClearState& page) { return page.runClear(); }
    static QCoro::Task<> handleTap(HomePageState& home) { return home.handleTap(); }
    static QCoro::Task<QString> launchUrl(HomePageState& home, QUrl link)
    {
        return home.launchUrl(std::move(link));
    }
};

} // namespace vandrel::testing
