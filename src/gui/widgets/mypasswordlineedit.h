#pragma once

#include <QLineEdit>

class QAction;

// A password field with an eye action at its end that shows or hides the text.
class MyPasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MyPasswordLineEdit(QWidget* parent);
    MyPasswordLineEdit(const QString& text, QWidget* parent);
    ~MyPasswordLineEdit() override;

    // Only stored: the icon on display changes at the next toggle.
    void setShowIconPath(const QString& path) { m_showIconPath = path; }
    void setHideIconPath(const QString& path) { m_hideIconPath = path; }

public slots:
    void cb_actionShow_triggered(bool checked);

private:
    void init();

    QAction* m_actionShow = nullptr;
    bool m_shown = false;
    QString m_showIconPath = QStringLiteral(":/PrgIcons/VisibleSquare");
    QString m_hideIconPath = QStringLiteral(":/PrgIcons/HiddenSquare");
};
