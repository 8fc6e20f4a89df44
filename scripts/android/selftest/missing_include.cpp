// expect: use of undeclared identifier '__android_log_write'
// Android's log call without <android/log.h>: only the Android build compiles such a file, so
// only this check can notice the missing include.
#include <QString>

void logLine(const QString& line)
{
    __android_log_write(4, "vandrel", line.toUtf8().constData());
}
