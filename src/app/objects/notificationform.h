#pragma once

#include <QDialog>
#include <QString>

class MyCloudNotificationObj;
class MyObxManager;

namespace Ui {
class NotificationForm;
}

// Creates or edits one cloud notification: its name, title and text. The
// destinations are not offered; they keep the loaded (or default) flags.
// The notification is written, or created, only when the user accepts.
class NotificationForm : public QDialog
{
    Q_OBJECT

public:
    // notification: null to create a new one on OK.
    NotificationForm(QWidget* parent, MyObxManager* project, MyCloudNotificationObj* notification);
    ~NotificationForm() override;

    // OK is enabled exactly when the three texts are filled in.
    void updateLayout();
    // The edited notification; the created one after an accepted new one.
    MyCloudNotificationObj* getNotification() const { return m_notification; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEditName_textChanged(const QString& text);
    void on_lineEditTitle_textChanged(const QString& text);
    void on_lineEditNotification_textChanged(const QString& text);
    void on_lineEditName_returnPressed();
    void on_lineEditTitle_returnPressed();
    void on_lineEditNotification_returnPressed();
    void on_buttonBox_accepted();
    void on_buttonBox_helpRequested();

private:
    Ui::NotificationForm* ui;
    MyObxManager* m_project;
    MyCloudNotificationObj* m_notification;
};
