// The allowed forms of what the planted faults get wrong, plus what the C library stand-in must
// get right: must pass without a single diagnostic. errno and sscanf (glibc spells them
// __errno_location and __isoc99_sscanf), getrandom (API 28, the minimum), realpath, the log call
// with its header, and a timed wait, which libc++ would build on pthread_cond_clockwait (API 30)
// if it took the C library for glibc.
#include <QCoreApplication>
#include <QJniObject>
#include <QString>

#include <android/log.h>
#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

QJniObject packageName()
{
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    return context.callObjectMethod("getPackageName", "()Ljava/lang/String;");
}

void logLine(const QString& line)
{
    __android_log_write(ANDROID_LOG_INFO, "vandrel", line.toUtf8().constData());
}

long fillRandom(void* buffer, std::size_t size)
{
    return getrandom(buffer, size, 0);
}

bool canonical(const char* path, char (&resolved)[PATH_MAX])
{
    return realpath(path, resolved) != nullptr || errno == ENOENT;
}

int parsed(const char* text)
{
    int value = 0;
    return std::sscanf(text, "%d", &value) == 1 ? value : -1;
}

bool waitBriefly(std::condition_variable& ready, std::mutex& mutex)
{
    std::unique_lock lock(mutex);
    return ready.wait_for(lock, std::chrono::milliseconds(10)) == std::cv_status::no_timeout;
}
