#pragma once

#include "core/com/myreplacedcardinfo.h"

#include <QDialog>
#include <QList>

class Ui_MyReplaceForm;

// Chooses what replaces a module of the project: one of the candidate modules
// a scan found, or a typed serial under the replaced module's type. It changes
// nothing itself; the caller reads getReplaceAdr() after acceptance.
class MyReplaceForm : public QDialog
{
    Q_OBJECT

public:
    // candidates is the caller's and outlives the dialog.
    MyReplaceForm(QWidget* parent, const QList<MyReplacedCardInfo>& candidates, const MyReplacedCardInfo& replaced);
    ~MyReplaceForm() override;

    // The chosen absolute address; meaningful once accepted. A typed serial
    // keeps its low 24 bits, so the type byte is always the replaced module's.
    quint32 getReplaceAdr() const;

private slots:
    void on_buttonBox_accepted();

private:
    Ui_MyReplaceForm* ui;
    const QList<MyReplacedCardInfo>& m_candidates;
    // The replaced module's type byte, the serial bits zero.
    quint32 m_modType = 0;
};
