#pragma once

#include <QDialog>
#include <QSharedPointer>

class MyDoorStationItem;

namespace Ui {
class MyDoorStationButtonLoginDialog;
}

// Asks the user name and password with which the master logs in to a found
// door station; OK makes them the record's only account.
class MyDoorStationButtonLoginDialog : public QDialog
{
    Q_OBJECT

public:
    MyDoorStationButtonLoginDialog(QWidget* parent, QSharedPointer<MyDoorStationItem> item);
    ~MyDoorStationButtonLoginDialog() override;

    // Trimmed field texts.
    QString getUsername() const;
    QString getPassword() const;
    bool isValid() const;
    void checkFormValidity();

public slots:
    void on_lineEditUsername_textChanged(const QString& text);
    void on_lineEditPassword_textChanged(const QString& text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::MyDoorStationButtonLoginDialog* ui;
    QSharedPointer<MyDoorStationItem> m_item;
};
