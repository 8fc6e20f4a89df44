// expect: no viable conversion from 'QtJniTypes::Context'
// Qt 6.4's form: QAndroidApplication::context() returned a type that turned into a jobject by
// itself. From Qt 6.7 it returns a QJniObject-based Context, which does not, so this no longer
// compiles against the Qt the app ships with.
#include <QCoreApplication>
#include <QJniObject>

QJniObject packageName()
{
    const jobject context = QNativeInterface::QAndroidApplication::context();
    return QJniObject(context).callObjectMethod("getPackageName", "()Ljava/lang/String;");
}
