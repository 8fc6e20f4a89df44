#include "app/path_text.h"
#include "platform/file_opening.h"

#include <QFile>
#include <QMap>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace vandrel;

namespace {

const QString authority = QStringLiteral("org.tarnwick.vandrel.qtprovider");

// The primary shared storage and the volumes folder, as an Android device names them.
const std::vector<SharedFolder> phoneFolders{
    {storageVolumesName, "/storage"},
    {sharedStorageName, "/storage/emulated/0"},
};

} // namespace

// The rules of handing a found file to the system's app, checked where no device or Windows is.
class FileOpeningTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind the searches find gets the type a viewer registers for; an extension the types
    // do not know asks any app.
    void mimeTypeFromTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("pdf") << "scan 3.pdf"
                             << "application/pdf";
        QTest::newRow("upper-case PDF") << "SCAN.PDF"
                                        << "application/pdf";
        QTest::newRow("docx") << "cv.docx"
                              << "application/"
                                 "vnd.openxmlformats-officedocument.wordprocessingml.document";
        QTest::newRow("doc") << "old.doc"
                             << "application/msword";
        QTest::newRow("mp4") << "VID_0412.mp4"
                             << "video/mp4";
        QTest::newRow("mkv") << "film.mkv"
                             << "video/x-matroska";
        QTest::newRow("mp3") << "song.mp3"
                             << "audio/mpeg";
        QTest::newRow("jpg") << "IMG_1.jpg"
                             << "image/jpeg";
        QTest::newRow("png") << "shot.png"
                             << "image/png";
        QTest::newRow("zip") << "photos.zip"
                             << "application/zip";
        QTest::newRow("apk") << "game.apk"
                             << "application/vnd.android.package-archive";
        QTest::newRow("no extension") << "scan_001"
                                      << "*/*";
        QTest::newRow("unknown extension") << "data.qqqzz"
                                           << "*/*";
        // Documents match any name ending in "pdf": one without the dot has no known type.
        QTest::newRow("suffix without a dot") << "scanpdf"
                                              << "*/*";
    }

    void mimeTypeFromTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QCOMPARE(mimeTypeForFileName(nativePath("/storage/emulated/0/Download/" + name)), type);
    }

    // The URI names the innermost shared folder and the path below it, encoded as the provider
    // decodes it; a file no shared folder holds gets none.
    void contentUriOfAFoundFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("uri");
        QTest::newRow("primary storage")
            << "/storage/emulated/0/Download/report.pdf"
            << "content://org.tarnwick.vandrel.qtprovider/shared/Download/report.pdf";
        QTest::newRow("memory card")
            << "/storage/1A2B-3C4D/DCIM/Camera/IMG_1.jpg"
            << "content://org.tarnwick.vandrel.qtprovider/volumes/1A2B-3C4D/DCIM/Camera/IMG_1.jpg";
        QTest::newRow("spaces, hash, percent, question mark")
            << "/storage/emulated/0/Download/scan 3 #2 100%?.pdf"
            << "content://org.tarnwick.vandrel.qtprovider/shared/Download/"
               "scan%203%20%232%20100%25%3F.pdf";
        QTest::newRow("kept as they are: -_.~!'()*")
            << "/storage/emulated/0/Music/a-b_c.d~e!f'g(h)i*.mp3"
            << "content://org.tarnwick.vandrel.qtprovider/shared/Music/a-b_c.d~e!f'g(h)i*.mp3";
        QTest::newRow("Turkish and Arabic names, UTF-8")
            << "/storage/emulated/0/Download/şarkı/ملف.pdf"
            << "content://org.tarnwick.vandrel.qtprovider/shared/Download/%C5%9Fark%C4%B1/"
               "%D9%85%D9%84%D9%81.pdf";
        QTest::newRow("a sibling whose name starts like the shared folder")
            << "/storage/emulated/01/x.pdf"
            << "content://org.tarnwick.vandrel.qtprovider/volumes/emulated/01/x.pdf";
        QTest::newRow("outside every shared folder") << "/data/data/other/secret.pdf"
                                                     << "";
        QTest::newRow("a shared folder itself") << "/storage"
                                                << "";
    }

    void contentUriOfAFoundFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, uri);
        const std::optional<ContentViewRequest> request =
            contentViewRequest(nativePath(file), authority, phoneFolders);
        if (uri.isEmpty()) {
            QVERIFY(!request);
            return;
        }
        QVERIFY(request);
        QCOMPARE(request->uri, uri);
        QCOMPARE(request->mimeType, mimeTypeForFileName(nativePath(file)));
        // The provider splits off the folder name and decodes the rest back to the file's path.
        const QString encodedPath = QUrl(request->uri).path(QUrl::FullyEncoded);
        const QString inside = encodedPath.section(QLatin1Char('/'), 2);
        const QString folderName = encodedPath.section(QLatin1Char('/'), 1, 1);
        const auto root = std::find_if(phoneFolders.begin(), phoneFolders.end(),
                                       [&](const SharedFolder& f) { return f.name == folderName; });
        QVERIFY(root != phoneFolders.end());
        QVERIFY(root->folder / nativePath(QUrl::fromPercentEncoding(inside.toLatin1())) ==
                nativePath(file));
    }

    // The provider's paths file shares the folders under the names the URIs are built with.
    void providerPathsMatchTheNames()
    {
        QFile file(QStringLiteral(VANDREL_ANDROID_DIR "/res/xml/shared_files.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, QString> declared; // name -> element and path
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"paths") {
                declared.insert(xml.attributes().value("name").toString(),
                                xml.name().toString() + QLatin1Char(' ') +
                                    xml.attributes().value("path").toString());
            }
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(declared.size(), 2);
        QCOMPARE(declared.value(sharedStorageName), QStringLiteral("external-path ."));
        QCOMPARE(declared.value(storageVolumesName), QStringLiteral("root-path storage"));
    }

    // Windows' shell takes a long path in its short form where the volume has one.
    void shellPathOfLongPaths()
    {
        const std::wstring shortPath = L"C:\\Users\\ayse\\Downloads\\report.pdf";
        const std::wstring longPath =
            L"C:\\Users\\ayse\\Downloads\\" + std::wstring(250, L'a') + L"\\report.pdf";
        const std::wstring shortForm = L"C:\\Users\\ayse\\DOWNLO~1\\AAAAAA~1\\report.pdf";
        int asked = 0;
        const auto shortener = [&](std::wstring answer) {
            return [&asked, answer](const std::wstring&) {
                ++asked;
                return answer;
            };
        };
        QVERIFY(shellOpenPath(shortPath, shortener(L"unused")) == shortPath);
        QCOMPARE(asked, 0);
        QVERIFY(shellOpenPath(longPath, shortener(shortForm)) == shortForm);
        // No short names on the volume, or a short form still too long: the path as it is.
        QVERIFY(shellOpenPath(longPath, shortener(L"")) == longPath);
        QVERIFY(shellOpenPath(longPath, shortener(std::wstring(300, L'b'))) == longPath);
        QCOMPARE(asked, 3);
    }
};

QTEST_GUILESS_MAIN(FileOpeningTest)
#include "tst_file_opening.moc"
