#pragma once

#include "platform/platform_services.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <filesystem>
#include <vector>

namespace vandrel::testing {

class FakeDeviceInfo final : public DeviceInfo {
public:
    QCoro::Task<int> sdkLevel() override
    {
        ++queries;
        co_return sdk;
    }
    int sdk = 0;
    int queries = 0;
};

// Answers each permission as configured (Granted unless told otherwise) and records the requests.
class FakePermissionService final : public PermissionService {
public:
    QCoro::Task<PermissionStatus> request(Permission permission) override
    {
        requests.append(permission);
        co_return answers.value(permission, PermissionStatus::Granted);
    }
    QMap<Permission, PermissionStatus> answers;
    QList<Permission> requests;
};

class FakeUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(const QUrl& url) override
    {
        asked.append(url);
        co_return openable.contains(url.toString());
    }
    QCoro::Task<bool> open(const QUrl& url) override
    {
        opened.append(url);
        co_return true;
    }
    QSet<QString> openable;
    QList<QUrl> asked;
    QList<QUrl> opened;
};

// Records each file it is asked to open; answers as if an app opened it unless told otherwise.
class FakeFileOpener final : public FileOpener {
public:
    QCoro::Task<bool> open(const std::filesystem::path& file) override
    {
        opened.push_back(file);
        co_return opens;
    }
    bool opens = true;
    std::vector<std::filesystem::path> opened;
};

class FakeTaskSwitcher final : public TaskSwitcher {
public:
    void moveTaskToBack() override { ++moves; }
    int moves = 0;
};

// Keeps the action that the system's Back runs, for a test to press Back with.
class FakeSystemBack final : public SystemBack {
public:
    void deliverTo(std::function<void()> backAction) override { action = std::move(backAction); }
    std::function<void()> action;
};

// Answers the margins it is given, as a phone's bars would cover the window; nothing for the first
// `unattachedReads` reads, as before Android has attached its view.
class FakeSystemBars final : public SystemBars {
public:
    QCoro::Task<std::optional<QMarginsF>> frameMargins(QWindow&) override
    {
        if (++reads <= unattachedReads) {
            co_return std::nullopt;
        }
        co_return margins;
    }
    QMarginsF margins;
    int unattachedReads = 0;
    int reads = 0;
};

class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<QString> read(const QString& key) override
    {
        ++reads;
        if (!values.contains(key)) {
            return std::nullopt;
        }
        return values.value(key);
    }
    void write(const QString& key, const QString& value) override
    {
        values.insert(key, value);
        writes.append({key, value});
    }
    QMap<QString, QString> values;
    QList<QPair<QString, QString>> writes;
    int reads = 0;
};

} // namespace vandrel::testing
