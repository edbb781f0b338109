#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/modules/bus/myxkroma01module.h"

#include <QHash>
#include <QList>

class QCheckBox;
class QSpinBox;

namespace Ui {
class Xkroma01Form;
}

// The RGBW LED controller: its operating mode (four dimmer channels or one
// RGBW output), the outputs' names, minimum values and memorize flags, and
// the follow-first-output option. Both modes' rows are shown from copies the
// dialog owns, so the user can look at the other mode before the module is
// switched; only OK touches the module.
class Xkroma01Form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    // The name fields' least width, and the room around a name's text.
    static constexpr int NameMinWidth = 220;
    static constexpr int NameMargin = 16;

    Xkroma01Form(QWidget* parent, QBaseIo* io, MyObxManager* project, MyTreatComPc* treatComPc);
    ~Xkroma01Form() override;

    using MyModuleDialogFrame::getLineEdit;
    // The controls of row 0 to 3; null for any other row.
    QLineEdit* getLineEdit(int row) const;
    QSpinBox* getSpinBox(int row) const;
    QCheckBox* getMemoCheckBox(int row) const;

private slots:
    void on_buttonBox_accepted();
    void cb_cb_operatingMode_currentIndexChanged(int index);

private:
    bool checkOpening(QBaseIo* io, MyObxManager* project, MyTreatComPc* treatComPc);
    void createLocalIos();
    void syncLocalIosFromModule();
    void reloadIoParam();
    void outputLayout();
    MyXkroma01Module::Xkroma01OperatingMode comboMode() const;
    void writeRows();

    Ui::Xkroma01Form* ui;
    MyXkroma01Module* m_module = nullptr;
    bool m_modeChanged = false;
    QHash<int, QList<QBaseIo*>> m_localIos;
    QList<QBaseIo*> m_currentRows;
};
