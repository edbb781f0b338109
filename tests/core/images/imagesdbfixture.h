#pragma once

#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

#include <memory>

// An images database on a real file in a temporary folder, reached through the
// connector as the program does, with the settings roots in test mode.
class ImagesDbFixture
{
public:
    ImagesDbFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Each commit syncs the file twice (log and checkpoint): in a memory-backed
        // folder, when there is one, the suite stays fast on a busy disk.
        const QString memory = QStringLiteral("/dev/shm");
        m_root = QFileInfo(memory).isWritable() ? std::make_unique<QTemporaryDir>(memory + "/ambervault-XXXXXX")
                                                : std::make_unique<QTemporaryDir>();
        setProgramDir(m_root->path() + "/prog");
    }

    ~ImagesDbFixture()
    {
        ObxDbConnector::getInstance()->close();
        QIniSettings::setTestRoots(QString(), QString());
    }

    ImagesDbFixture(const ImagesDbFixture&) = delete;
    ImagesDbFixture& operator=(const ImagesDbFixture&) = delete;

    QString root() const { return m_root->path(); }
    // The program folder, whose "Img" folder holds the system images.
    QString programDir() const { return m_programDir; }
    QString imgPath() const { return QIniSettings::getSystemImagesPath(); }
    // Takes the system images from another program folder.
    void setProgramDir(const QString& dir)
    {
        m_programDir = dir;
        QIniSettings::setTestRoots(m_root->path() + "/docs", dir, m_root->path() + "/config");
    }
    QString dbPath() const { return QIniSettings::getImagesDatabasePath(); }

    // Connects to the settings' database file and enters the fixed rows of the
    // devices, extensions, categories and filters in their creation order.
    void connectWithDefaultRows()
    {
        ObxDbConnector::getInstance()->connect(dbPath());
        const char* const tables[][2] = {
            {"devices(deviceName)", "XOLM0X,VOKEN,JALEN"},
            {"imageExtensions(extensionName)", "BMP,GIF,JPG,JPEG,PNG"},
            {"categories(categoryName)", "System,Outputs,Inputs,Floors/Rooms,Temperature,Audio,Various,User images"},
            {"imageFilters(filterName)", "FLAT,ON,OFF,B1,B2,B4,B6,Screensaver"},
        };
        for (const auto& table : tables) {
            for (const QString& value : QString::fromLatin1(table[1]).split(',')) {
                QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
                query.prepare(QStringLiteral("INSERT INTO %1 VALUES (:name)").arg(QLatin1String(table[0])));
                query.bindValue(":name", value);
                QVERIFY2(query.exec(), qPrintable(value));
            }
        }
    }

    // Writes a size x size image of one colour; the format follows the suffix.
    QString writeImage(const QString& relativePath, int size = 4, const QColor& colour = Qt::red) const
    {
        const QString path = m_root->path() + "/" + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path, QFileInfo(path).suffix().toUpper().toLatin1().constData());
        return path;
    }

    static QVariant scalar(const QString& sql)
    {
        QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }

    static int count(const QString& sql) { return scalar(sql).toInt(); }

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_programDir;
};
