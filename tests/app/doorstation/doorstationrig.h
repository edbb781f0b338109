#pragma once

#include "core/com/mytreatcompc.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/project/myobxmanager.h"
#include "support/testuserquestion.h"

#include <QTemporaryDir>

#include <memory>

// What the door-station dialog tests share: settings in a temporary folder,
// a project, a task manager on it (never connected), a script answering
// every box, and DoorBird stations.
struct DoorStationRig
{
    DoorStationRig()
    {
        QIniSettings::setTestRoots(root.path() + "/docs", root.path() + "/prog", root.path() + "/config");
        settings = std::make_unique<QIniSettings>();
        project = std::make_unique<MyObxManager>();
        manager = std::make_unique<MyTreatComPc>(*settings, project.get());
        answers.install();
    }
    ~DoorStationRig()
    {
        manager.reset();
        project.reset();
        settings.reset();
        QIniSettings::setTestRoots(QString(), QString());
    }

    // A station with buttons "101"... and two relays, and the users given.
    static QSharedPointer<MyDoorBirdItem> station(const QString& mac, int buttons,
                                                  const QList<QPair<QString, QString>>& users)
    {
        QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
        item->setModelType(QStringLiteral("D2103BV"));
        item->setHostName(QStringLiteral("bha-") + mac);
        item->setIp(QHostAddress(QStringLiteral("192.168.1.60")));
        item->setMAC(mac);
        item->setListOfRelay({QStringLiteral("1"), QStringLiteral("2")});
        QHash<QString, quint16> list;
        for (int i = 0; i < buttons; ++i)
            list.insert(QString::number(101 + i), quint16(i));
        item->setListOfButton(list);
        item->setButtonCountMax(quint16(buttons));
        item->setListOfUser(users);
        return item;
    }

    // A DoorBird module of the project (the project owns it).
    MyDoorBirdModule* addStation(const QString& mac, int buttons, const QList<QPair<QString, QString>>& users,
                                 quint32 serial = 1)
    {
        auto* module = new MyDoorBirdModule((quint32(245) << 24) | serial, station(mac, buttons, users));
        project->addModule(module);
        return module;
    }

    QTemporaryDir root;
    std::unique_ptr<QIniSettings> settings;
    std::unique_ptr<MyObxManager> project;
    std::unique_ptr<MyTreatComPc> manager;
    TestUserQuestion answers;
};
