#pragma once

#include "core/audio/mywebradioitem.h"

#include <QByteArray>
#include <QDialog>
#include <QExplicitlySharedDataPointer>
#include <QImage>
#include <QString>

namespace Ui {
class MyWebradioEditorForm;
}

class MyObxManager;
class QLineEdit;

// Edits the project's webradio list. Unlike most dialogs it writes at once:
// Save and Remove change the project's list and mark the project modified;
// the button box only closes the dialog or opens the help.
class MyWebradioEditorForm : public QDialog
{
    Q_OBJECT

public:
    // Role of a list row's webradio (null on the "Add new Webradio" row).
    static constexpr int WebradioRole = Qt::UserRole + 1;
    static constexpr qint64 MaxCoverFileSize = 20480;
    static constexpr int PreviewSize = 320;

    MyWebradioEditorForm(QWidget* parent, MyObxManager* obxManager);
    ~MyWebradioEditorForm() override;

    void reloadList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_leName_textChanged(const QString& text);
    void on_leName_editingFinished();
    void on_leUrl_textChanged(const QString& text);
    void on_leUrl_editingFinished();
    void on_lvWebradio_itemSelectionChanged();
    void on_pbSetCover_clicked();
    void on_pbSave_clicked();
    void on_pbRemove_clicked();
    void on_buttonBox_helpRequested();

private:
    void fieldTextChanged(QLineEdit* field);
    bool isNameValid() const;
    bool isUrlValid() const;
    void showCover();
    void clearCover();

    Ui::MyWebradioEditorForm* ui;
    MyObxManager* m_obxManager;
    QExplicitlySharedDataPointer<MyWebradioItem> m_current;
    QImage m_coverImage;
    QByteArray m_coverBytes;
    QString m_lastCoverFolder;
    int m_previousRow = -1;
    bool m_modified = false;
};
