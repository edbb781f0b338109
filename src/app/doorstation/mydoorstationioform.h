#pragma once

#include "core/io/qbaseiodefs.h"

#include <QWidget>

namespace Ui {
class MyDoorStationIoForm;
}

// One input or output of a door station other than a push button: its name.
class MyDoorStationIoForm : public QWidget
{
    Q_OBJECT

public:
    MyDoorStationIoForm(QWidget* parent, const QString& typeText, unsigned short ioNum, QBaseIoDefs::TypeIo ioType,
                        const QString& name, bool showNumber);
    // The type text is the I/O type's English name.
    MyDoorStationIoForm(QWidget* parent, unsigned short ioNum, QBaseIoDefs::TypeIo ioType, const QString& name,
                        bool showNumber);
    ~MyDoorStationIoForm() override;

    unsigned short getIoNum() const { return m_ioNum; }
    QBaseIoDefs::TypeIo getIoType() const { return m_ioType; }
    // The trimmed name.
    QString getIoName() const;
    // The trimmed name is not empty.
    bool isValid() const;

private:
    Ui::MyDoorStationIoForm* ui;
    unsigned short m_ioNum;
    QBaseIoDefs::TypeIo m_ioType;
};
