#pragma once

#include "core/lcd/myvokenimagesource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class MyBaseJervNgModule;
class MyObxManager;
class QBaseModule;

// What the application send writes into the modules behind one master before
// the project file: the infrared table of each present emitter, the image
// and screensaver areas of each present LCD push-button and the fonts of the
// project's code page for them. Everything is built and checked when the jobs
// are made, before anything on any master changes, so a module that cannot
// take its data stops the send while the masters keep their application. As
// an image source it gives the areas it built, so the image stage writes
// what was checked.
class MySendModuleJobs : public MyVokenImageSource
{
    Q_DECLARE_TR_FUNCTIONS(MySendModuleJobs)

public:
    // In writing order.
    enum Kind : int {
        KindInfrared = 0,
        KindImages = 1,
        KindFonts = 2,
    };

    struct Job
    {
        Kind kind = KindInfrared;
        QBaseModule* module = nullptr;
        // The infrared table of an emitter.
        QByteArray irTable;
    };

    struct Refusal
    {
        QBaseModule* module = nullptr;
        QString reason;
    };

    // The jobs of the present modules (not away, not virtual) behind master,
    // or of every present module when the project has one master; images
    // converts the LCD pictures (none: every LCD push-button is refused).
    void prepare(const MyObxManager& project, const MyBaseJervNgModule* master, MyVokenImageSource* images);

    const QList<Job>& jobs() const { return m_jobs; }
    // The modules that cannot take their data, with why.
    const QList<Refusal>& refusals() const { return m_refusals; }

    // The areas built by prepare; empty for another module.
    QByteArray getImageByteArray(MyBaseVokenModule* module) override;
    QByteArray getScreenSaverByteArray(MyBaseVokenModule* module) override;

    // "name (reference)", as the send names a module.
    static QString moduleText(const QBaseModule* module);

private:
    bool emitterTakes(QBaseModule* module, const QByteArray& table);
    void prepareImages(QBaseModule* module, MyVokenImageSource* images);
    void prepareFonts(quint16 codePage, QBaseModule* module);
    void refuse(QBaseModule* module, const QString& reason) { m_refusals.append({module, reason}); }

    QList<Job> m_jobs;
    QList<Refusal> m_refusals;
    QHash<const QBaseModule*, QByteArray> m_areas;
    QHash<const QBaseModule*, QByteArray> m_screenSavers;
};
