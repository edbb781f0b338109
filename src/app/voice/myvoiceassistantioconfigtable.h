#pragma once

#include "core/params/myvoiceassistantiodata.h"
#include "gui/voice/myvoiceassistantioconfigmodel.h"

#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QWidget>

namespace Ui {
class MyVoiceAssistantIoConfigTable;
}

// The voice-assistant table: a filter bar over a sortable view of the
// configuration model. Editing starts on the current cell, so one click
// toggles the Enabled column.
class MyVoiceAssistantIoConfigTable : public QWidget
{
    Q_OBJECT

public:
    explicit MyVoiceAssistantIoConfigTable(QWidget* parent = nullptr);
    ~MyVoiceAssistantIoConfigTable() override;

    void loadData(const QList<MyVoiceAssistantIoData>& list);
    const QHash<quint64, MyVoiceAssistantIoData>& getData() const;
    // All entries, whatever the filter.
    int rowCount() const;

private slots:
    void on_leFilter_textChanged(const QString& text);
    void on_cbFilterType_currentIndexChanged(int index);
    void on_pbSortId_clicked();
    void on_buttonBoxCloudVoice_helpRequested();

private:
    Ui::MyVoiceAssistantIoConfigTable* ui;
    MyVoiceAssistantIoConfigModel m_model;
    QSortFilterProxyModel m_proxy;
};
