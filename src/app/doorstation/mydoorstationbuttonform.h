#pragma once

#include "core/io/qbaseiodefs.h"

#include <QWidget>

namespace Ui {
class MyDoorStationButtonForm;
}

// One push button of a door station in its module dialog: the button's name
// and the station account bound to it.
class MyDoorStationButtonForm : public QWidget
{
    Q_OBJECT

public:
    MyDoorStationButtonForm(QWidget* parent, unsigned short ioNum, QBaseIoDefs::TypeIo ioType, const QString& name,
                            const QString& userName, const QString& password);
    ~MyDoorStationButtonForm() override;

    // The name as typed is not empty (blanks count as filled).
    bool isValid() const;
    // The user name or the password is empty as typed.
    bool isMissingCredentials() const;

    unsigned short getIoNum() const { return m_ioNum; }
    QBaseIoDefs::TypeIo getIoType() const { return m_ioType; }
    // Trimmed field texts.
    QString getButtonName() const;
    QString getUserName() const;
    QString getPassword() const;

private:
    Ui::MyDoorStationButtonForm* ui;
    unsigned short m_ioNum;
    QBaseIoDefs::TypeIo m_ioType;
};
