#pragma once

#include "core/com/myzvcomdevice.h"
#include "core/foundation/qinisettings.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>

class MyObxManager;
class MyTreatComPc;
class QAction;
class QNodeData;
class QToolBar;
class Ui_MainWindow;

// The program's single top-level window: the project trees, the masters list,
// the search tabs, the menus and toolbars of the current project.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QIniSettings& getSettings() { return m_settings; }
    // Never null once the window is built.
    MyObxManager* getObxManager() const { return m_obx; }
    const QString& getCurrentOpenFile() const { return m_currentFile; }

    // The title is name + " - BETATEST".
    void setWindowName(QString name);
    // Records the current file, rebuilds the title and puts a non-empty path
    // first in the recent projects.
    void setCurrentOpenFile(QString path);
    // Save is offered only for a project that has a file.
    void enableActionSave(bool enable);
    void addRecentObx(QString path);
    void buildRecentObxMenu();
    void updateRecentObxMenu();

public slots:
    void cb_obxModified(bool modified);

private slots:
    void on_statusBar_messageChanged(const QString& message);

private:
    void writeVersionBanner() const;
    void registerResourceFonts() const;
    void applyPanesRatio();
    void setupPanes();
    void setupShortcuts();
    void restoreDisplayOptions();
    // The path relative to the project folder of the current project's version,
    // else to the documents folder, tested on canonicalDir; empty when neither.
    QString shortenedPath(const QString& path, const QString& canonicalDir) const;

    QIniSettings m_settings;
    // Handed to the software-update dialog.
    const QString m_updateKey = QStringLiteral("xthszi");
    Ui_MainWindow* ui;
    QToolBar* m_secondToolBar = nullptr;
    MyObxManager* m_obx = nullptr;
    // Title-node kind of the trees -> whether the title is drawn expanded.
    QHash<int, bool> m_titleExpanded;
    quint32 m_roomFilter = 0;
    QString m_currentFile;
    QString m_lastUsedPath;
    bool m_pcActive = false;
    QList<QAction*> m_recentObxActions;
    QList<MyZvComDevice> m_lastScannedPorts;
    QLocale m_locale;
    // Master's 32-bit absolute address -> its task manager.
    QHash<quint32, MyTreatComPc*> m_taskManagers;
    QTimer m_longPushTimer;
    QNodeData* m_heldNode = nullptr;
    bool m_tagMode = false;
    int m_tagCounter = 0;
    QString m_regionalTooltip;
};
