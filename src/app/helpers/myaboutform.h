#pragma once

#include <QDialog>

class Ui_myAboutForm;

// The About box: the versions of the program and its parts, the licence
// terms, the GPL statement and the beta-test disclaimer. While open it also
// watches the letters typed into it: three code words switch the debug menu,
// the trade-fair mode and multi-master mode. It only holds the three flags;
// the main window sets them before and applies them after.
class MyAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit MyAboutForm(QWidget* parent);
    ~MyAboutForm() override;

    bool isDebugMenuOn() const { return m_debugMenuOn; }
    bool isFairshowModeOn() const { return m_fairshowModeOn; }
    bool isMultimasterModeOn() const { return m_multimasterModeOn; }
    void setDebugMenuOn(bool on);
    void setFairshowModeOn(bool on);
    void setMultimasterModeOn(bool on);

    void selectGplTab();
    void selectBetatestTab();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStatus();

    Ui_myAboutForm* ui;
    bool m_debugMenuOn = false;
    bool m_fairshowModeOn = false;
    bool m_multimasterModeOn = false;
};
