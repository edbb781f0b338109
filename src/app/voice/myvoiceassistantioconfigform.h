#pragma once

#include "core/params/myvoiceassistantiodata.h"

#include <QDialog>
#include <QList>

class MyObxManager;
class QBaseIo;

namespace Ui {
class MyVoiceAssistantIoConfigForm;
}

// The voice-assistant settings of a list of entries, of a list of I/Os or of
// the whole project. Built with no window flags it is embedded in another
// dialog: it hides its buttons, lets Escape reach that dialog, and its owner
// calls accept() and reject(). Only accept() writes into the project.
class MyVoiceAssistantIoConfigForm : public QDialog
{
    Q_OBJECT

public:
    MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project, const QList<MyVoiceAssistantIoData>& entries,
                                 Qt::WindowFlags flags);
    MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project, const QList<QBaseIo*>& ios,
                                 Qt::WindowFlags flags);
    MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project, Qt::WindowFlags flags);
    ~MyVoiceAssistantIoConfigForm() override;

    void loadFromIoList(const QList<QBaseIo*>& ios);
    void loadFromObx(const MyObxManager& project);
    void configureUi();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accept() override;

private:
    void setupForm();
    // The I/Os of a list that can be exposed, each as an entry, in list order.
    static QList<MyVoiceAssistantIoData> entriesOfIos(const QList<QBaseIo*>& ios);

    Ui::MyVoiceAssistantIoConfigForm* ui;
    MyObxManager& m_project;
    bool m_embedded;
};
